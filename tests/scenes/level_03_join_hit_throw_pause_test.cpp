// Scene 3 played from an input script: player two joins, player one jumps into the hazard over
// the start and is sent back, throws while the shooter fires, and the game is paused and
// resumed both ways, once by each player.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

const char* kScript = R"(# player two joins
0.3 player1 Pause down
0.4 player1 Pause up
# player one turns east and jumps into the hazard over the start
0.5 player0 MoveHorizontal 1
0.6 player0 MoveHorizontal 0
1.0 player0 Jump down
1.2 player0 Jump up
# back at the start: a throw, and the shooter fires
3.5 player0 Throw down
3.6 player0 Throw up
3.5 button Fire1 down
3.6 button Fire1 up
# paused by player one and closed with Confirm; paused by player two, resumed by player one
5.0 player0 Pause down
5.1 player0 Pause up
6.0 player0 Confirm down
6.1 player0 Confirm up
8.0 player1 Pause down
8.1 player1 Pause up
9.0 player0 Pause down
9.1 player0 Pause up
)";

const json& Fields(const json& dump, const std::string& id, const std::string& type) {
    static const json none;
    const json* o = FindObject(dump, id);
    if (!o) {
        ADD_FAILURE() << "no object " << id;
        return none;
    }
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return c["fields"];
    ADD_FAILURE() << "no " << type << " on " << id;
    return none;
}

std::vector<json> Events(const GameRun& run, const std::string& type, const std::string& key, const std::string& value) {
    std::vector<json> out;
    for (auto& e : run.trace)
        if (e.value("event", "") == type && e.value(key, "") == value) out.push_back(e);
    return out;
}

GameRun Play(const std::string& name, const std::string& seconds) {
    auto dir = ScratchDir(name);
    WriteFile(dir / "input.txt", kScript);
    return RunGame(dir, "--headless --scene 3 --build \"" + SourceScenes() + "\" --input \"" +
                            (dir / "input.txt").string() + "\" --seconds " + seconds);
}

TEST(Level03JoinHitThrowPause, PlayerTwoJoinsAndPlayerOneIsHitAndSentBack) {
    auto run = Play("l3-join-hit", "3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json& two = Fields(run.dump, "player_two", "PlayerTwoRespawn");
    EXPECT_TRUE(two["joined"].get<bool>());
    EXPECT_NEAR(two["joinTime"].get<double>(), 0.3, 0.02);
    const json* join = FindObject(run.dump, "player_two_join");
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE((*join)["components"][0]["enabled"].get<bool>());  // switched on by the join
    EXPECT_EQ(run.dump["prefs"]["PlayerTwoJoined"], 1);
    // Placed at its anchor beside player one 1.3 s after the join.
    auto arrival = Events(run, "clip_play", "source", "PlayerTwoArrivalSound");
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_NEAR(arrival[0]["time"].get<double>(), 1.6, 0.02);

    // The jump meets the hazard: an impact without hit-stop, one second of drift, then back
    // through the respawn positioner to the start.
    auto spawn = Events(run, "message", "name", "Spawn");
    ASSERT_EQ(spawn.size(), 1u);
    bool slowed = false;
    for (auto& e : run.trace) slowed |= e.value("event", "") == "timescale";
    EXPECT_FALSE(slowed);
    auto respawn = Events(run, "message", "name", "Respawn");
    ASSERT_EQ(respawn.size(), 1u);
    EXPECT_NEAR(respawn[0]["time"].get<double>() - spawn[0]["time"].get<double>(), 1.0, 0.02);
    const json* one = FindObject(run.dump, "player_one");
    EXPECT_NEAR((*one)["position"][0].get<double>(), -10.0, 0.05);
    EXPECT_NEAR((*one)["position"][2].get<double>(), -12.0, 0.05);
    const json& hit = Fields(run.dump, "player_one", "HitRespawnSequence");
    EXPECT_FALSE(hit["active"].get<bool>());
    // One impact pair shown and hidden again half a second later.
    const json& pool = Fields(run.dump, "hud", "ImpactEffectPool");
    EXPECT_EQ(pool["nextIndex"], 1);
    EXPECT_TRUE(pool["skipHitStop"].get<bool>());
}

TEST(Level03JoinHitThrowPause, PlayerOneThrowsItsMaterialsProjectileAndTheShooterFires) {
    auto run = Play("l3-throw", "4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Player one wears blue, the third material: the large projectile for 3 s.
    const json& action = Fields(run.dump, "player_one", "PlayerThrowAction");
    EXPECT_FLOAT_EQ(action["projectileSpeed"].get<float>(), 11.0f);
    EXPECT_FLOAT_EQ(action["projectileLifetime"].get<float>(), 3.0f);
    int thrown = 0, shot = 0;
    for (auto& o : run.dump["objects"]) {
        const std::string name = o["name"];
        for (auto& c : o["components"]) {
            if (c["type"] != "Rigidbody") continue;
            const json& v = c["fields"]["velocity"];
            if (name == "ProjectileLarge(Clone)") {
                ++thrown;
                EXPECT_NEAR(v[0].get<double>(), 11.0, 1e-3);  // player one faces east
            }
            if (name == "ProjectileMedium(Clone)") {
                ++shot;
                EXPECT_NEAR(v[0].get<double>(), -11.0, 1e-3);  // green, row C: speed 11, westward
            }
        }
    }
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(shot, 1);
    EXPECT_FLOAT_EQ(Fields(run.dump, "shooter", "ProjectileShooter")["lifetime"].get<float>(), 2.0f);
}

TEST(Level03JoinHitThrowPause, BothPlayersPauseAndTheGameResumesBothWays) {
    auto run = Play("l3-pause", "10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::pair<double, double>> scales;  // real time, value
    for (auto& e : run.trace)
        if (e.value("event", "") == "timescale") scales.emplace_back(e["realtime"].get<double>(), e["value"].get<double>());
    ASSERT_EQ(scales.size(), 4u);
    // Player one's release pauses; Confirm resumes 0.8 s of real time after its release.
    EXPECT_NEAR(scales[0].first, 5.1, 0.02);
    EXPECT_EQ(scales[0].second, 0.0);
    EXPECT_NEAR(scales[1].first, 6.9, 0.02);
    EXPECT_EQ(scales[1].second, 1.0);
    // Joined player two pauses on the press; player one's release resumes at once.
    EXPECT_NEAR(scales[2].first, 8.0, 0.02);
    EXPECT_EQ(scales[2].second, 0.0);
    EXPECT_NEAR(scales[3].first, 9.1, 0.02);
    EXPECT_EQ(scales[3].second, 1.0);
    std::vector<std::string> notices;
    for (auto& e : run.trace)
        if (e.value("event", "") == "message" && e["target"] == "CollectibleHud" && e["name"] != "Spawn")
            notices.push_back(e["name"]);
    EXPECT_EQ(notices, (std::vector<std::string>{"PauseGame", "ResumeGameAfterMenu", "PauseGame", "ResumeGame"}));
    EXPECT_EQ(Events(run, "clip_play", "source", "PauseSound").size(), 2u);
    EXPECT_EQ(Events(run, "clip_play", "source", "ResumeSound").size(), 1u);
    // Game time stood still for 1.8 s and 1.1 s.
    EXPECT_NEAR(run.dump["time"].get<double>(), 10.0 - 1.8 - 1.1, 0.05);
    EXPECT_EQ(run.dump["timeScale"], 1.0);
    const json* cam = FindObject(run.dump, "main_camera");
    for (auto& c : (*cam)["components"]) {
        if (c["type"] == "PauseMenu") {
            EXPECT_TRUE(c["enabled"].get<bool>());
        }
        if (c["type"] == "PauseMenuAnimated") {
            EXPECT_FALSE(c["enabled"].get<bool>());
            EXPECT_FALSE(c["fields"]["resuming"].get<bool>());
        }
    }
    EXPECT_FALSE(Fields(run.dump, "hud", "PauseMessageReceiver")["paused"].get<bool>());
}

// What the paused player reads: the panel with its heading and what Pause and Confirm do, folded
// shut by the closing state after Confirm, and open again at the next pause.
TEST(Level03JoinHitThrowPause, ThePausePanelSaysWhatTheButtonsDoAndFoldsShutOnConfirm) {
    auto closing = Play("l3-pause-closing", "6.5");  // 0.4 s after Confirm's release
    ASSERT_EQ(closing.exitCode, 0) << closing.output;
    const json* panel = FindObject(closing.dump, "pause_menu/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((*panel)["activeInHierarchy"].get<bool>());
    EXPECT_EQ(Fields(closing.dump, "pause_menu/title", "Text")["text"], "Paused");
    const std::string hint = Fields(closing.dump, "pause_menu/hint", "Text")["text"];
    EXPECT_NE(hint.find("Pause"), std::string::npos) << hint;
    EXPECT_NE(hint.find("Confirm"), std::string::npos) << hint;
    EXPECT_FALSE(Events(closing, "state", "state", "PauseMenuClose").empty());
    EXPECT_LT((*FindObject(closing.dump, "pause_menu/box"))["scale"][1].get<double>(), 0.5);

    auto again = Play("l3-pause-again", "8.5");  // paused again by player two
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE((*FindObject(again.dump, "pause_menu/panel"))["activeInHierarchy"].get<bool>());
    EXPECT_EQ((*FindObject(again.dump, "pause_menu/box"))["scale"][1].get<double>(), 1.0);
}

}  // namespace
