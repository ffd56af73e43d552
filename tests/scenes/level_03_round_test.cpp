// Scene 3 played from an input script: player one walks back from the start, collects the three
// collectibles, crosses the bridges that the total opened, reaches both checkpoints and the goal,
// walks off the far platform and is put back by the fall volume behind a fade.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

// The axis value holds until the next line for it. The fall test expects the fall after 14.0 s and
// the fade back at least 1 s later, so the release at 15.0 comes before the screen clears and
// player one stays put once it does.
const char* kScript = R"(# back along the level, off the far end; let go while falling
0.5 player0 MoveVertical -1
15.0 player0 MoveVertical 0
)";

// Returns a reference into the dump, to the first component of that type. ADD_FAILURE is used
// because FAIL and ASSERT can't return from a function with a result; it records the missing type
// and the object before the caller gets a null value.
const json& Component(const json& object, const std::string& type) {
    for (auto& c : object["components"])
        if (c["type"] == type) return c;
    // Static, so that the reference returned on a miss outlives the call.
    static const json none;
    ADD_FAILURE() << "no " << type << " on " << object["id"];
    return none;
}

// Chains the object lookup and the component lookup, with a separate failure message for each. The
// result points into the dump, so the run that owns the dump must outlive it.
const json& Fields(const json& dump, const std::string& id, const std::string& type) {
    const json* o = FindObject(dump, id);
    static const json none;
    if (!o) {
        ADD_FAILURE() << "no object " << id;
        return none;
    }
    return Component(*o, type)["fields"];
}

// Copies the matches in trace order, so element 0 is the earliest in the trace. Unlike FirstEvent
// it takes no event name: the predicate sees every kind of event and has to check "event" itself.
std::vector<json> Events(const GameRun& run, const std::function<bool(const json&)>& match) {
    std::vector<json> out;
    for (auto& e : run.trace)
        if (match(e)) out.push_back(e);
    return out;
}

// Reads through value() with a default because it is also run over the whole trace, where an event
// may have no "text"; operator[] on a const object needs the key to be there.
bool LogLine(const json& e, const std::string& fragment) {
    return e.value("event", "") == "log" && e.value("text", "").find(fragment) != std::string::npos;
}

// Playing the level is the slow part, so the suite plays it once and the tests share the result.
// They only read it, which keeps them independent of their order.
class Level03Round : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto dir = ScratchDir("l3-round");
        WriteFile(dir / "input.txt", kScript);
        // The frames are 1/60 s each: 1260 / 60 = 21 s. That leaves 6 s after the key is released
        // for the fades to finish, and the dump shows the state at the end of it.
        run = new GameRun(RunGame(dir, "--headless --scene 3 --build \"" + SourceScenes() + "\" --input \"" +
                                           (dir / "input.txt").string() + "\" --frames 1260"));  // 21 s
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static GameRun* run;
};
GameRun* Level03Round::run = nullptr;

TEST_F(Level03Round, RunsCleanly) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    // FirstEvent gives a null value when nothing matches, so null here means that no error was
    // logged.
    EXPECT_TRUE(FirstEvent(*run, "log", [](const json& e) { return e["level"] == "error"; }).is_null())
        << run->output;
}

TEST_F(Level03Round, TheCollectiblesAreCountedShownAndGone) {
    const json& dump = run->dump;
    EXPECT_EQ(dump["prefs"]["CollectiblesScene3"], 3);
    // A null pointer means that the object is no longer in the scene, not merely hidden or
    // inactive.
    for (const char* id : {"pickup_1", "pickup_2", "pickup_3"}) EXPECT_EQ(FindObject(dump, id), nullptr) << id;
    // One of the seven sounds for each.
    auto sounds = Events(*run, [](const json& e) {
        // rfind with position 0 can match only at the start, so this tests for the prefix and
        // takes any of the numbered sources.
        return e.value("event", "") == "clip_play" && e.value("source", "").rfind("PickupSound", 0) == 0;
    });
    EXPECT_EQ(sounds.size(), 3u);
    const json& counter = Fields(dump, "hud", "CollectibleCounter");
    EXPECT_EQ(counter["total"], 3);
    EXPECT_EQ(counter["changes"], 3);
    EXPECT_EQ(Fields(dump, "hud_text", "Text")["text"], "3");
    EXPECT_EQ(Fields(dump, "total_sign", "TextMesh")["text"], "3");
}

TEST_F(Level03Round, TheTotalOpenedTheGateAndTheLock) {
    const json& dump = run->dump;
    for (const char* id : {"gate_bridge", "lock_bridge"}) {
        SCOPED_TRACE(id);
        const json* bridge = FindObject(dump, id);
        ASSERT_NE(bridge, nullptr);
        // The enabled collider is what makes the bridge solid underfoot; the material checked next
        // is only its look.
        EXPECT_TRUE(Component(*bridge, "BoxCollider")["enabled"].get<bool>());
        EXPECT_EQ(Component(*bridge, "MeshRenderer")["fields"]["materials"][0], "gate_open_material");
    }
    EXPECT_FALSE(FirstEvent(*run, "log", [](const json& e) { return LogLine(e, "Progress gate passed: FarPlatform"); })
                     .is_null());
}

TEST_F(Level03Round, BothCheckpointsAndTheGoalWereReached) {
    const json& dump = run->dump;
    EXPECT_TRUE(Fields(dump, "checkpoint_1", "CheckpointTrigger")["reached"].get<bool>());
    EXPECT_TRUE(Fields(dump, "checkpoint_2", "CheckpointTrigger")["reached"].get<bool>());
    // The second checkpoint lies further along the walk, so its reference here shows that a later
    // checkpoint replaces an earlier one.
    EXPECT_EQ(Fields(dump, "respawn_positioner", "RespawnPositioner")["currentCheckpoint"]["ref"], "checkpoint_2");
    EXPECT_EQ(dump["prefs"]["Goal1Done"], 1);
    EXPECT_TRUE(dump["classState"]["LevelGoalActivator1"]["done"].get<bool>());
    EXPECT_FALSE(dump["classState"]["LevelGoalActivator2"]["done"].get<bool>());
    // All eight running sums are zero at the end, although the stored count for this scene is 3.
    EXPECT_EQ(dump["classState"]["LevelCollectibleTally"]["currentSums"], json::parse("[0, 0, 0, 0, 0, 0, 0, 0]"));
    // The gap's respawn trigger never saw player one: the bridges held.
    EXPECT_FALSE(Fields(dump, "gap_respawn", "RespawnTrigger")["busy"].get<bool>());
}

TEST_F(Level03Round, TheFallPutPlayerOneBackBehindAFadeThatClears) {
    const json& dump = run->dump;
    auto fall = FirstEvent(*run, "clip_play", [](const json& e) { return e["source"] == "FallVolume"; });
    ASSERT_FALSE(fall.is_null());
    const double fellAt = fall["time"].get<double>();
    // The walk back takes most of the script, so a sound before 14 s would mean a fall somewhere
    // short of the far end.
    EXPECT_GT(fellAt, 14.0);
    // Going black at the fall; back from black once that fade has finished, a second later.
    auto toBlack = Events(*run, [](const json& e) { return LogLine(e, "fading to black"); });
    // Exactly one fade to black: a second one would mean another fall or a respawn on the way.
    ASSERT_EQ(toBlack.size(), 1u);
    EXPECT_NEAR(toBlack[0]["time"].get<double>(), fellAt, 1e-6);
    auto fromBlack = Events(*run, [](const json& e) { return LogLine(e, "fading from black"); });
    // Further fades may follow, but the first is the one measured, so a fade from black logged
    // before the fall would fail the next check with a negative difference.
    ASSERT_GE(fromBlack.size(), 1u);
    EXPECT_GE(fromBlack[0]["time"].get<double>() - fellAt, 1.0);
    EXPECT_LT(fromBlack[0]["time"].get<double>() - fellAt, 1.1);
    // Standing on the far platform at the fall volume's spawn point, the screen clear.
    const json* one = FindObject(dump, "player_one");
    ASSERT_NE(one, nullptr);
    // Sideways the tolerance is tight, since the script never moves player one on that axis; along
    // the path it is half a unit.
    EXPECT_NEAR(one->at("position")[0].get<float>(), -10.0f, 0.01f);
    EXPECT_NEAR(one->at("position")[1].get<float>(), 0.0f, 0.06f);
    EXPECT_NEAR(one->at("position")[2].get<float>(), -54.0f, 0.5f);
    EXPECT_EQ(Fields(dump, "level_fader", "CanvasGroup")["alpha"], 0.0);
    EXPECT_FALSE(Fields(dump, "level_fader", "ScreenFader")["busy"].get<bool>());
}

// The figures the level's classes hold fixed show in the dump beside their fields.
TEST_F(Level03Round, TheDumpShowsTheFixedFigures) {
    const json& dump = run->dump;
    const json& pickup = Fields(dump, "tally_source", "CollectiblePickup");
    // The tolerance of 1e-6 absorbs single-precision rounding: 0.7f read as a double is about
    // 0.69999999.
    EXPECT_NEAR(pickup["destroyDelay"].get<double>(), 0.7, 1e-6);
    const std::vector<double> bounds = pickup["soundUpperBounds"].get<std::vector<double>>();
    const std::vector<double> expected = {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.0};
    // Fatal on a mismatch, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(bounds.size(), expected.size());
    for (size_t i = 0; i < bounds.size(); ++i) EXPECT_NEAR(bounds[i], expected[i], 1e-6) << i;
    // Fifteen entries: entry 3 is 0, the last two share 7, and -1 stands at six places. The
    // highest value, 7, fits the eight sums checked in the checkpoint test.
    EXPECT_EQ(pickup["counterSlotsByScene"], json::parse("[-1, -1, -1, 0, -1, 1, 2, 3, 4, 5, -1, -1, 6, 7, 7]"));
    const json& counter = Fields(dump, "hud", "CollectibleCounter");
    EXPECT_EQ(counter["milestones"], json::parse("[500, 1000, 3000]"));
    EXPECT_NEAR(counter["idleDelay"].get<double>(), 3.0, 1e-6);
    EXPECT_NEAR(counter["iconGrowthPerChange"].get<double>(), 0.01, 1e-6);
    EXPECT_NEAR(counter["iconGrowthCap"].get<double>(), 1.0, 1e-6);
    EXPECT_NEAR(Fields(dump, "checkpoint_1", "CheckpointTrigger")["colourRampTime"].get<double>(), 1.0, 1e-6);
    const json& respawn = Fields(dump, "gap_respawn", "RespawnTrigger");
    EXPECT_NEAR(respawn["delay"].get<double>(), 1.0, 1e-6);
    EXPECT_NEAR(respawn["createdDelay"].get<double>(), 2.0, 1e-6);
    EXPECT_NEAR(respawn["startDelay"].get<double>(), 1.0, 1e-6);
    // This wait and the delay of 1.0 above are the times that the gap test measures from the
    // contact.
    EXPECT_NEAR(respawn["fadeBackWait"].get<double>(), 1.2, 1e-6);
    EXPECT_NEAR(Fields(dump, "fall_volume", "FallRespawn")["fadeBackWait"].get<double>(), 1.0, 1e-6);
}

// Player one steps off the bridge into the gap after the first checkpoint: the gap's respawn
// trigger plays its sound and fades to black, holds the camera, and a second later sends Respawn
// to the positioner, which puts both players at that checkpoint; the screen clears after 1.2 s.
class Level03GapRespawn : public ::testing::Test {
protected:
    // Both axes are held from 9.8 to 10.6 s, so player one leaves the bridge diagonally. They are
    // back at zero before the trigger is touched, which leaves nothing to carry player one away
    // from the checkpoint after the respawn.
    static constexpr const char* kGapScript = R"(# back over the gate bridge, then off its side
0.5 player0 MoveVertical -1
9.8 player0 MoveHorizontal 1
10.6 player0 MoveVertical 0
10.6 player0 MoveHorizontal 0
)";
    // Both runs play the same script and differ only in length; each has its own scratch
    // directory, so neither overwrites the other's files.
    static GameRun Run(const std::string& name, int frames) {
        auto dir = ScratchDir(name);
        WriteFile(dir / "input.txt", kGapScript);
        return RunGame(dir, "--headless --scene 3 --build \"" + SourceScenes() + "\" --input \"" +
                                (dir / "input.txt").string() + "\" --frames " + std::to_string(frames));
    }
    static void SetUpTestSuite() {
        // A dump shows only the end of a run, so the state halfway through the respawn needs a run
        // that stops there. This relies on the same script playing out the same way each time.
        during = new GameRun(Run("l3-gap-during", 720));  // 12 s: between the contact and the respawn
        after = new GameRun(Run("l3-gap-after", 900));    // 15 s
    }
    static void TearDownTestSuite() {
        delete during;
        delete after;
        during = after = nullptr;
    }
    static GameRun* during;
    static GameRun* after;
};
GameRun* Level03GapRespawn::during = nullptr;
GameRun* Level03GapRespawn::after = nullptr;

TEST_F(Level03GapRespawn, TheFallIntoTheGapRespawnsBothPlayersAtTheFirstCheckpoint) {
    ASSERT_EQ(after->exitCode, 0) << after->output;
    EXPECT_TRUE(FirstEvent(*after, "log", [](const json& e) { return e["level"] == "error"; }).is_null())
        << after->output;
    // The sound marks the moment of contact, and the times below are measured from it.
    auto contact = FirstEvent(*after, "clip_play", [](const json& e) { return e["source"] == "RespawnSound"; });
    ASSERT_FALSE(contact.is_null());
    const double at = contact["time"].get<double>();
    auto toBlack = FirstEvent(*after, "log", [](const json& e) { return LogLine(e, "fading to black"); });
    ASSERT_FALSE(toBlack.is_null());
    EXPECT_NEAR(toBlack["time"].get<double>(), at, 1e-6);
    auto respawn = FirstEvent(*after, "message", [](const json& e) { return e["name"] == "Respawn"; });
    ASSERT_FALSE(respawn.is_null());
    EXPECT_EQ(respawn["target"], "RespawnPositioner");
    EXPECT_TRUE(respawn["received"].get<bool>());
    // The message can only go out on a frame, so it may come up to one frame, 1/60 s, off the full
    // second.
    EXPECT_NEAR(respawn["time"].get<double>() - at, 1.0, 1.0 / 60 + 1e-6);
    auto fromBlack = FirstEvent(*after, "log", [](const json& e) { return LogLine(e, "fading from black"); });
    ASSERT_FALSE(fromBlack.is_null());
    // Also counted from the contact, not from the respawn: the screen starts to clear about 0.2 s
    // after the players have been moved.
    EXPECT_NEAR(fromBlack["time"].get<double>() - at, 1.2, 1.0 / 60 + 1e-6);

    const json& dump = after->dump;
    EXPECT_TRUE(Fields(dump, "checkpoint_1", "CheckpointTrigger")["reached"].get<bool>());
    // With the second checkpoint untouched, the first is the only one the positioner can have
    // taken from the walk.
    EXPECT_FALSE(Fields(dump, "checkpoint_2", "CheckpointTrigger")["reached"].get<bool>());
    for (const char* id : {"player_one", "player_two"}) {
        SCOPED_TRACE(id);
        const json* p = FindObject(dump, id);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->at("position")[0].get<float>(), -10.0f, 0.5f);
        EXPECT_NEAR(p->at("position")[1].get<float>(), 0.0f, 0.1f);
        EXPECT_NEAR(p->at("position")[2].get<float>(), -21.0f, 0.5f);
    }
    EXPECT_TRUE(Component(*FindObject(dump, "player_one"), "FollowCamera")["enabled"].get<bool>());
    EXPECT_FALSE(Fields(dump, "gap_respawn", "RespawnTrigger")["busy"].get<bool>());
    EXPECT_EQ(Fields(dump, "level_fader", "CanvasGroup")["alpha"], 0.0);
}

TEST_F(Level03GapRespawn, TheCameraStandsStillWhileTheRespawnIsPending) {
    ASSERT_EQ(during->exitCode, 0) << during->output;
    const json& dump = during->dump;
    const json& trigger = Fields(dump, "gap_respawn", "RespawnTrigger");
    EXPECT_TRUE(trigger["busy"].get<bool>());
    // Strictly between 0 and the delay of 1.0 at 12 s, so the contact must fall between 11 and 12
    // s. A change to walking speed or to the bridge can move it out of that window; the frame
    // count of this run then has to move with it.
    EXPECT_GT(trigger["elapsed"].get<double>(), 0.0);
    EXPECT_LT(trigger["elapsed"].get<double>(), 1.0);
    EXPECT_FALSE(Component(*FindObject(dump, "player_one"), "FollowCamera")["enabled"].get<bool>());
    EXPECT_GT(Fields(dump, "level_fader", "CanvasGroup")["alpha"].get<double>(), 0.0);
}

// The shipped scenes, with player one of scene 3 standing elsewhere.
std::string BuildWithPlayerOneAt(const std::filesystem::path& dir, const json& position) {
    const std::filesystem::path from = std::filesystem::path(SOURCE_DIR) / "scenes";
    const std::filesystem::path to = dir / "b";
    std::filesystem::create_directories(to);
    // The iterator doesn't descend into folders, so this copies the top-level files only and the
    // prefabs need their own recursive copy.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy(from / "prefabs", to / "prefabs",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    json scene = json::parse(std::ifstream(from / "03_level_03.json"));
    for (auto& o : scene["objects"])
        if (o["id"] == "player_one") o["position"] = position;
    // Has to come after the copying, which would otherwise put the unchanged scene back over this
    // one.
    WriteFile(to / "03_level_03.json", scene.dump());
    return (to / "build.json").string();
}

// Walking into the level's exit or its portal: the player's own Interact collider sets it off.
TEST(Level03Interact, PlayerOneWalksIntoTheExitAndThePortal) {
    // The start is a JSON array that replaces the object's position as it is; trigger is an
    // object's name and sound a clip's name, as they appear in the trace.
    const struct {
        const char* name;
        json start;
        const char* trigger;
        const char* sound;
    } cases[] = {
        {"exit", {20, 0, -4}, "LevelExit", "exit_chime"},
        {"portal", {0, 0, 16}, "HubPortal", "portal_whoosh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = ScratchDir(std::string("l3-walk-") + c.name);
        // The key is never released, so player one keeps walking forward until the 4 s are over.
        WriteFile(dir / "input.txt", "0.2 player0 MoveVertical 1\n");
        auto run = RunGame(dir, "--headless --scene 3 --build \"" + BuildWithPlayerOneAt(dir, c.start) +
                                    "\" --input \"" + (dir / "input.txt").string() + "\" --seconds 4");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Matches the interact collider by name, so an entry by the PlayerOne character itself
        // doesn't count as the contact.
        auto contact = FirstEvent(run, "trigger", [&](const json& e) {
            return e["message"] == "OnTriggerEnter" && e["object"] == c.trigger && e["other"] == "PlayerOneInteract";
        });
        ASSERT_FALSE(contact.is_null());
        auto played = FirstEvent(run, "clip_play", [&](const json& e) { return e["clip"] == c.sound; });
        ASSERT_FALSE(played.is_null());
        // Comparing frames rather than times ties the sound to this very contact.
        EXPECT_EQ(played["frame"], contact["frame"]);
        // Both cases ask for the same scene, index 4.
        EXPECT_FALSE(FirstEvent(run, "scene_request", [](const json& e) { return e["index"] == 4; }).is_null());
    }
}

}  // namespace
