// The boot flow of the shipped scenes, run through the game executable.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

// Starts the game executable headless in scratch directories and judges each run by its exit code,
// its trace of events and the state dumped at its end. A test first writes the files the run
// reads, such as preferences, an input script or a build list, then calls RunGame, then looks up
// scene requests and scene switches in the trace. A request marks when a load was asked for and a
// switch when the scene changed, so their times and frames show delays and background loading.
// Time tolerances are in frames of 1/60 s.
constexpr double kFrame = 1.0 / 60.0;

// Adds 0 or 1 per event. The defaults given to value() let events without an "event" or "level"
// key count as no match instead of throwing.
int Errors(const GameRun& run) {
    int n = 0;
    for (auto& e : run.trace) n += e.value("event", "") == "log" && e.value("level", "") == "error";
    return n;
}

// Gives null when the scene was never switched to, so callers assert on is_null() before reading
// its time or frame.
json SceneSwitch(const GameRun& run, int index) {
    return FirstEvent(run, "scene", [&](const json& e) { return e["index"] == index; });
}
json SceneRequest(const GameRun& run, int index) {
    return FirstEvent(run, "scene_request", [&](const json& e) { return e["index"] == index; });
}

// Has to run before RunGame, which then starts with GameStarted already at 1.
void WriteStartedGame(const std::filesystem::path& dir) {
    WriteFile(dir / "data/prefs.json",
              R"({"format": "engine-prefs", "version": 1, "entries": {"GameStarted": {"int": 1}}})");
}

TEST(SceneFlow, BootShowsTheTitleAfterThreeSecondsAndKeepsItsPersistentObjects) {
    auto dir = ScratchDir("boot");
    auto run = RunGame(dir, "--headless --seconds 4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto title = SceneSwitch(run, 1);
    ASSERT_FALSE(title.is_null());
    // The delay is summed frame by frame in game time, so the switch lands within a frame of 3 s.
    EXPECT_GE(title["time"].get<double>(), 3.0 - 1e-6);
    // Accepts up to about 3.0167 s; the 1e-6 absorbs rounding in the summed frame times.
    EXPECT_LE(title["time"].get<double>(), 3.0 + kFrame + 1e-6);
    // If there was no request, "async" of the null result is null too, which differs from false,
    // so the check fails rather than throws.
    EXPECT_EQ(SceneRequest(run, 1)["async"], false);
    EXPECT_EQ(run.dump["scene"], 1);
    EXPECT_EQ(Errors(run), 0) << run.output;
    for (const char* id : {"loading_overlay", "persistent_holder"}) {
        auto* o = FindObject(run.dump, id);
        ASSERT_NE(o, nullptr) << id;
        EXPECT_EQ((*o)["persistent"], true) << id;
    }
    // The boot loader isn't persistent, so it has to be gone once scene 1 has replaced the boot
    // scene.
    EXPECT_EQ(FindObject(run.dump, "boot_loader"), nullptr);
}

// The title's attract screen switches the prompt on while a start button is held.
TEST(SceneFlow, TheTitlePromptContinuesAStartedGameInTheHubOnceAStartButtonIsHeld) {
    auto dir = ScratchDir("continue");
    WriteStartedGame(dir);
    WriteFile(dir / "input.txt", "4.0 player0 Throw down\n4.1 player0 Throw up\n");
    auto run = RunGame(dir, "--headless --seconds 7 --input \"" + (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto request = SceneRequest(run, 4);
    auto hub = SceneSwitch(run, 4);
    ASSERT_FALSE(request.is_null()) << run.output;
    ASSERT_FALSE(hub.is_null());
    // Switched on by the press, decided on the prompt's second frame; the load starts once the
    // fade to black is done.
    EXPECT_EQ(request["async"], true);
    EXPECT_NEAR(request["time"].get<double>() - 4.0, 2 * kFrame + 1.0, 2 * kFrame + 1e-6);
    EXPECT_EQ(hub["frame"].get<int>() - request["frame"].get<int>(), 1);  // a background load: a frame later
    EXPECT_EQ(run.dump["scene"], 4);
    EXPECT_EQ(Errors(run), 0) << run.output;
    // The press made the keyboard player one's device: the prompt icons take their sprites' native
    // size, 40 px, not a screen's worth of white.
    for (const char* icon : {"jump_icon", "pause_icon"}) {
        const json* o = FindObject(run.dump, icon);
        ASSERT_NE(o, nullptr) << icon;
        for (auto& c : (*o)["components"])
            if (c["type"] == "RectTransform") EXPECT_EQ(c["fields"]["sizeDelta"], json({40.0, 40.0})) << icon;
    }
    // No gate in the hub: its HUD's gate notice stays hidden.
    for (const char* id : {"hud/notice_panel", "hud/notice_text"}) {
        const json* o = FindObject(run.dump, id);
        ASSERT_NE(o, nullptr) << id;
        for (auto& c : (*o)["components"])
            if (c["type"] == "Image" || c["type"] == "Text") EXPECT_EQ(c["fields"]["color"][3], 0.0) << id;
    }
}

// A returning player who presses nothing stays on the title and can open the settings.
TEST(SceneFlow, AStartedGameWaitsOnTheTitleForAStartButton) {
    auto dir = ScratchDir("returning");
    WriteStartedGame(dir);
    WriteFile(dir / "input.txt", "6.0 mouse move 640 300\n6.2 mouse left down\n6.3 mouse left up\n");
    auto run = RunGame(dir, "--headless --seconds 8 --input \"" + (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 1);
    // The final scene alone would not reveal a load that was asked for but had not finished.
    EXPECT_TRUE(SceneRequest(run, 4).is_null());
    const json* settings = FindObject(run.dump, "settings_panel");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE((*settings)["activeInHierarchy"].get<bool>());
    EXPECT_EQ(Errors(run), 0) << run.output;
}

TEST(SceneFlow, WithoutAStartedGameTheTitleStays) {
    auto dir = ScratchDir("fresh");
    WriteFile(dir / "input.txt", "4.0 player0 Throw down\n4.1 player0 Throw up\n");
    auto run = RunGame(dir, "--headless --seconds 8 --input \"" + (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 1);
    EXPECT_EQ(Errors(run), 0) << run.output;
    auto* prompt = FindObject(run.dump, "start_prompt");
    ASSERT_NE(prompt, nullptr);
    // Enabled and chosen together show that the press did reach the prompt and was decided on, so
    // the title did not stay merely because the input was missed. Index 0 relies on the prompt's
    // component being the first on its object.
    EXPECT_EQ((*prompt)["components"][0]["enabled"], true);
    EXPECT_EQ((*prompt)["components"][0]["fields"]["chosen"], true);
}

TEST(SceneFlow, ANewGameMarksItselfStartedAndMovesOnToTheHub) {
    auto dir = ScratchDir("newgame");
    // Starts directly in scene 2, without boot or title; three frames are enough because the
    // switch is expected on frame 1.
    auto run = RunGame(dir, "--headless --scene 2 --frames 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto hub = SceneSwitch(run, 4);
    ASSERT_FALSE(hub.is_null());
    EXPECT_EQ(hub["frame"], 1);
    EXPECT_EQ(SceneRequest(run, 4)["async"], false);
    EXPECT_EQ(run.dump["prefs"]["GameStarted"], 1);
    EXPECT_EQ(Errors(run), 0) << run.output;
}

// The intro's last scene shows the way on, then fades and starts a game in the hub.
TEST(SceneFlow, TheSceneAfterTheIntroLeadsThroughTheNewGameToTheHub) {
    auto dir = ScratchDir("after-intro");
    auto run = RunGame(dir, "--headless --scene 11 --seconds 6");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto newGame = SceneSwitch(run, 2);
    ASSERT_FALSE(newGame.is_null()) << run.output;
    EXPECT_GT(newGame["time"].get<double>(), 4.5);  // three seconds to read, two to fade
    EXPECT_LT(newGame["time"].get<double>(), 5.5);
    EXPECT_EQ(run.dump["scene"], 4);
    EXPECT_EQ(run.dump["prefs"]["GameStarted"], 1);
    EXPECT_EQ(Errors(run), 0) << run.output;
}

// Scene 3 as shipped, with an Interact collider placed in one of its triggers, in a build list
// of five scenes so that its target (the hub, 4) exists.
GameRun RunLevelThreeWithProbeAt(const std::filesystem::path& dir, json position) {
    json scene = json::parse(std::ifstream(std::string(SOURCE_DIR) + "/scenes/03_level_03.json"));
    scene["objects"].push_back({{"id", "probe"},
                                {"name", "Probe"},
                                {"tag", "Interact"},
                                {"position", position},
                                {"components",
                                 json::array({{{"type", "BoxCollider"}, {"size", {0.5, 0.5, 0.5}}},
                                              {{"type", "Rigidbody"}, {"useGravity", false}, {"isKinematic", true}}})}});
    WriteFile(dir / "b/level.json", scene.dump());
    WriteFile(dir / "b/empty.json", R"({"objects": []})");
    WriteFile(dir / "b/build.json",
              R"({"scenes": ["level.json", "empty.json", "empty.json", "empty.json", "empty.json"]})");
    // Without overwrite_existing, copy_file reports an error when the target is already there, so
    // a repeat in the same directory would fail.
    std::filesystem::copy_file(std::string(SOURCE_DIR) + "/scenes/assets.json", dir / "b/assets.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The recursive option is needed to bring along prefabs in subdirectories.
    std::filesystem::copy(std::string(SOURCE_DIR) + "/scenes/prefabs", dir / "b/prefabs",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Three seconds cover the two-second wait after the contact and leave about one for the
    // contact itself and the load.
    return RunGame(dir, "--headless --seconds 3 --build \"" + (dir / "b/build.json").string() + "\"");
}

TEST(SceneFlow, LevelThreePortalAndExitTakeAnInteractColliderToTheHub) {
    struct Case {
        const char* name;
        json position;
        // The clip played on contact; its time in the trace serves as the start of the wait.
        const char* sound;
        // The expected "async" of the request: the portal loads in the background, the exit
        // directly.
        bool background;
    } cases[] = {
        {"portal", {0, 1, 20}, "portal_whoosh", true},
        {"exit", {20, 1, 0}, "exit_chime", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory, so neither run sees files the other left behind.
        auto dir = ScratchDir(std::string("level3-") + c.name);
        auto run = RunLevelThreeWithProbeAt(dir, c.position);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto played = FirstEvent(run, "clip_play", [&](const json& e) { return e["clip"] == c.sound; });
        ASSERT_FALSE(played.is_null()) << run.output;
        auto request = SceneRequest(run, 4);
        ASSERT_FALSE(request.is_null());
        EXPECT_EQ(request["async"], c.background);
        // Both wait two seconds of game time from the contact.
        EXPECT_NEAR(request["time"].get<double>() - played["time"].get<double>(), 2.0, kFrame + 1e-6);
        EXPECT_EQ(run.dump["scene"], 4);
        EXPECT_EQ(Errors(run), 0) << run.output;
    }
}

}  // namespace
