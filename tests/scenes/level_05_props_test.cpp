// Scene 5 played from an input script: player one runs past a flashing sign, clearing rubble, the
// hum zone and the dye, breaks the five crates, wakes the seeker, touches the spikes, works the
// machine switch, the lever, the fountain and the door, stands in the thrower's ring until it
// throws, passes the stone that marks the level seen and rides the moving platform, with the pet
// trotting alongside.
#include <gtest/gtest.h>

#include <set>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

// The ring and the platform are deep enough along the path to hold player one at these stops
// whether or not the crates' impact effects slow the run with their hit-stops.
const char* kScript = R"(# run up the path, wait in the thrower's ring, wait on the platform's lane, step off
0.5 player0 Run down
0.5 player0 MoveVertical 1
12.85 player0 MoveVertical 0
14.2 player0 MoveVertical 1
15.6 player0 MoveVertical 0
21.0 player0 MoveVertical 1
22.8 player0 MoveVertical 0
)";

const json& Component(const json& object, const std::string& type) {
    for (auto& c : object["components"])
        if (c["type"] == type) return c;
    static const json none;
    ADD_FAILURE() << "no " << type << " on " << object["id"];
    return none;
}

const json& Object(const json& dump, const std::string& id) {
    static const json none;
    const json* o = FindObject(dump, id);
    if (!o) ADD_FAILURE() << "no object " << id;
    return o ? *o : none;
}

const json& Fields(const json& dump, const std::string& id, const std::string& type) {
    return Component(Object(dump, id), type)["fields"];
}

bool Enabled(const json& dump, const std::string& id, const std::string& type) {
    return Component(Object(dump, id), type)["enabled"].get<bool>();
}

std::vector<json> Events(const GameRun& run, const std::function<bool(const json&)>& match) {
    std::vector<json> out;
    for (auto& e : run.trace)
        if (match(e)) out.push_back(e);
    return out;
}

// The trigger events of player one's character (not its interact collider) in a volume.
std::vector<json> PlayerOneIn(const GameRun& run, const std::string& volume) {
    return Events(run, [&](const json& e) {
        return e.value("event", "") == "trigger" && e.value("object", "") == volume && e.value("other", "") == "PlayerOne";
    });
}

class Level05Props : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto dir = ScratchDir("l5-props");
        WriteFile(dir / "input.txt", kScript);
        run = new GameRun(RunGame(dir, "--headless --scene 5 --build \"" + SourceScenes() + "\" --input \"" +
                                           (dir / "input.txt").string() + "\" --frames 1440"));  // 24 s
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static GameRun* run;
};
GameRun* Level05Props::run = nullptr;

// Until the message target carries an impact-effect pool, the four crates' impact requests find
// no receiver; nothing else may go wrong.
TEST_F(Level05Props, RunsCleanly) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    auto errors = Events(*run, [](const json& e) { return e.value("event", "") == "log" && e["level"] == "error"; });
    bool pool = false;
    for (auto& c : Object(run->dump, "hud")["components"]) pool |= c["type"] == "ImpactEffectPool";
    EXPECT_EQ(errors.size(), pool ? 0u : 4u) << run->output;
    for (auto& e : errors) EXPECT_NE(e["text"].get<std::string>().find("Spawn has no receiver"), std::string::npos) << e;
}

TEST_F(Level05Props, TheHumPlaysInItsZoneAndTheDyeTurnsPlayerOneGreen) {
    const json& dump = run->dump;
    auto hum = FirstEvent(*run, "clip_play", [](const json& e) { return e["source"] == "HumSound"; });
    ASSERT_FALSE(hum.is_null());
    EXPECT_NEAR(hum["time"].get<double>(), PlayerOneIn(*run, "HumZone").at(0)["time"].get<double>(), 1e-6);
    EXPECT_EQ(Fields(dump, "player_one_body", "MeshRenderer")["materials"][0], "player_green");
    EXPECT_EQ(dump["classState"]["MaterialChoiceTrigger"]["currentChoice"], 2);
}

TEST_F(Level05Props, TheSignFlashedTheRubbleClearedAndTheLevelIsMarkedSeen) {
    const json& dump = run->dump;
    // Shown on the way past with its reveal clip, hidden again a second later.
    auto reveal = FirstEvent(*run, "state", [](const json& e) { return e["object"] == "Sign" && e["state"] == "RevealAnimation"; });
    ASSERT_FALSE(reveal.is_null());
    EXPECT_NEAR(reveal["time"].get<double>(), PlayerOneIn(*run, "SignFlash").at(0)["time"].get<double>(), 0.05);
    EXPECT_TRUE(Fields(dump, "sign_flash", "ShowBrieflyTrigger")["entered"].get<bool>());
    EXPECT_FALSE(Enabled(dump, "sign", "MeshRenderer"));
    EXPECT_EQ(Fields(dump, "sign_flash", "ShowBrieflyTrigger")["showTime"], 1.0);
    // The rubble gone, the marker shown, the lamp lit.
    EXPECT_EQ(FindObject(dump, "rubble"), nullptr);
    EXPECT_TRUE(Enabled(dump, "path_marker", "MeshRenderer"));
    EXPECT_TRUE(Object(dump, "lamp")["active"].get<bool>());
    // The flag is set for the run; its lanterns show only on a later load.
    EXPECT_EQ(dump["classState"]["FlagRevealTrigger"]["flag"], 1);
    for (const char* id : {"lantern_1", "lantern_2", "lantern_3"}) EXPECT_FALSE(Enabled(dump, id, "MeshRenderer")) << id;
}

TEST_F(Level05Props, AllFiveCratesBrokeAndWentAfterTheirDelay) {
    const json& dump = run->dump;
    // Four ask for an impact effect at the striker; the fifth does not.
    auto spawns = Events(*run, [](const json& e) { return e.value("event", "") == "message" && e["name"] == "Spawn"; });
    EXPECT_EQ(spawns.size(), 4u);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const json& prop = Fields(dump, "crate" + std::to_string(n) + "_trigger", "BreakableProp" + std::to_string(n));
        EXPECT_TRUE(prop["broken"].get<bool>());
        EXPECT_EQ(prop["breakDelay"], 0.8f);
        EXPECT_GE(prop["breakTimer"].get<double>(), 0.8);
        if (n == 2) {
            EXPECT_EQ(FindObject(dump, "crate2"), nullptr);  // destroyed
        } else {
            EXPECT_FALSE(Object(dump, "crate" + std::to_string(n))["active"].get<bool>());
        }
    }
    EXPECT_FALSE(Enabled(dump, "crate1", "BoxCollider"));
    EXPECT_FALSE(Enabled(dump, "crate3_lid", "BoxCollider"));
    EXPECT_FALSE(Enabled(dump, "crate3", "ToggledBehaviourA"));
    // The fifth breaks for player one as well as its interact collider: two entries, two sounds.
    auto breaks = Events(*run, [](const json& e) {
        return e.value("event", "") == "clip_play" && e["clip"] == "crate_break" && e.value("source", "").rfind("Crate", 0) == 0;
    });
    EXPECT_EQ(breaks.size(), 6u);
}

TEST_F(Level05Props, TheSeekerWokeAndShrankPastNothing) {
    const json& dump = run->dump;
    const json& seeker = Object(dump, "seeker");
    EXPECT_TRUE(seeker["active"].get<bool>());
    EXPECT_LT(seeker["scale"][0].get<double>(), 0.0);
    EXPECT_EQ(Fields(dump, "seeker", "ShrinkingSeeker")["currentTarget"]["ref"], "pickup_target");
    EXPECT_EQ(Fields(dump, "seeker", "ShrinkingSeeker")["shrinkStep"], 0.02f);
}

TEST_F(Level05Props, TheSpikesWarnedAndFadedAway) {
    const json& dump = run->dump;
    auto notice = FirstEvent(*run, "message", [](const json& e) { return e["name"] == "RendererNotice"; });
    ASSERT_FALSE(notice.is_null());
    EXPECT_TRUE(notice["received"].get<bool>());
    EXPECT_TRUE(Enabled(dump, "spikes_warning", "MeshRenderer"));
    EXPECT_FALSE(Object(dump, "spikes")["active"].get<bool>());
}

TEST_F(Level05Props, SwitchesLeverFountainAndDoorLeftTheirMarks) {
    const json& dump = run->dump;
    EXPECT_TRUE(Enabled(dump, "machine", "ToggledBehaviourA"));
    EXPECT_FALSE(Enabled(dump, "machine", "ToggledBehaviourB"));
    EXPECT_TRUE(Fields(dump, "machine_switch", "SwitchTrigger1")["used"].get<bool>());
    // The lever laid the planks and, once left, dropped the barrier; its handle is pulled over.
    for (const char* plank : {"plank1", "plank2", "plank3"}) EXPECT_TRUE(Enabled(dump, plank, "BoxCollider")) << plank;
    EXPECT_FALSE(Enabled(dump, "side_barrier", "BoxCollider"));
    EXPECT_NEAR(Object(dump, "lever_handle")["rotation"][0].get<double>(), 300.0, 0.5);
    // Fountain and door: both behaviours off, their panels raised by the switch-off clip.
    for (const char* holder : {"fountain", "door_machine"}) {
        EXPECT_FALSE(Enabled(dump, holder, "ToggledBehaviourA")) << holder;
        EXPECT_FALSE(Enabled(dump, holder, "ToggledBehaviourB")) << holder;
    }
    EXPECT_FALSE(Fields(dump, "fountain_zone", "BehaviourToggleZone")["inside"].get<bool>());
    EXPECT_NEAR(Object(dump, "door_panel")["position"][1].get<double>(), 4.5, 1e-3);
    EXPECT_NEAR(Object(dump, "fountain_panel")["position"][1].get<double>(), 5.0, 1e-3);
    // Solid from the pad's entry to its exit, open since.
    EXPECT_TRUE(Fields(dump, "door_pad", "DoorTrigger")["opened"].get<bool>());
    EXPECT_FALSE(Enabled(dump, "door", "BoxCollider"));
    ASSERT_EQ(PlayerOneIn(*run, "DoorPad").size(), 2u);
}

TEST_F(Level05Props, TheThrowerThrewOnceWhilePlayerOneWaitedAndStoppedAfter) {
    const json& dump = run->dump;
    const double entered = PlayerOneIn(*run, "ThrowerRing").at(0)["time"].get<double>();
    auto windUp = FirstEvent(*run, "state", [](const json& e) { return e["object"] == "Thrower" && e["state"] == "Throw"; });
    ASSERT_FALSE(windUp.is_null());
    // The launcher runs from the first physics step after the entry; the wind-up comes in a step.
    EXPECT_NEAR(windUp["time"].get<double>() - entered, 1.4, 0.08);
    const json& launcher = Fields(dump, "thrower", "PrefabLauncher");
    EXPECT_FALSE(Enabled(dump, "thrower", "PrefabLauncher"));
    EXPECT_EQ(launcher["launchTimer"], 0.0);
    EXPECT_EQ(launcher["launchInterval"], 1.5);
    EXPECT_EQ(launcher["launchForce"], 1000.0);
    EXPECT_FALSE(Enabled(dump, "thrower", "ToggledBehaviourB"));
    EXPECT_TRUE(Enabled(dump, "thrower_idle_1", "Animation"));
    EXPECT_TRUE(Enabled(dump, "thrower_idle_2", "Animation"));
    EXPECT_EQ(Fields(dump, "thrower_ring", "ControlSwitchZone")["throwLead"], 1.4f);
    EXPECT_NEAR(Object(dump, "thrower_hat")["rotation"][0].get<double>(), 0.0, 1e-3);
    // One ball: the launcher runs only while player one stands in the ring; it has left the
    // world since.
    auto launched = Events(*run, [](const json& e) {
        return e.value("event", "") == "trigger" && e.value("message", "") == "OnTriggerEnter" &&
               e.value("object", "") == "ThrowerRing" && e.value("other", "") == "ThrownBall(Clone)";
    });
    EXPECT_EQ(launched.size(), 1u);
    int balls = 0;
    for (auto& o : dump["objects"]) balls += o["name"] == "ThrownBall(Clone)";
    EXPECT_EQ(balls, 0);
}

// Player one stands in the thrower's ring for half a minute: the balls roll off the ground and
// are gone before any volume that catches a falling player, so nobody is faded out or moved.
TEST(Level05Thrower, BallsLeaveTheWorldWithoutSettingOffAFall) {
    auto dir = ScratchDir("l5-thrower");
    WriteFile(dir / "input.txt", "0.5 player0 Run down\n0.5 player0 MoveVertical 1\n12.85 player0 MoveVertical 0\n");
    auto run = RunGame(dir, "--headless --scene 5 --build \"" + SourceScenes() + "\" --input \"" +
                                (dir / "input.txt").string() + "\" --seconds 45");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::set<std::string> catches;
    for (auto& o : run.dump["objects"])
        for (auto& c : o["components"])
            if (c["type"] == "RespawnTrigger" || c["type"] == "FallRespawn") catches.insert(o["name"].get<std::string>());
    ASSERT_FALSE(catches.empty());
    int thrown = 0;
    for (auto& e : run.trace) {
        if (e.value("event", "") != "trigger" || e.value("other", "") != "ThrownBall(Clone)") continue;
        thrown += e.value("object", "") == "ThrowerRing" && e.value("message", "") == "OnTriggerEnter";
        EXPECT_FALSE(catches.count(e.value("object", ""))) << e;
    }
    EXPECT_GE(thrown, 15);
    for (auto& e : run.trace)
        EXPECT_FALSE(e.value("event", "") == "log" && e.value("text", "") == "Screen fader: fading to black") << e;
    int alive = 0;
    for (auto& o : run.dump["objects"]) alive += o["name"] == "ThrownBall(Clone)";
    EXPECT_LE(alive, 3);
}

TEST_F(Level05Props, ThePlatformCarriedPlayerOneUntilTheySteppedOff) {
    const json& dump = run->dump;
    auto rides = PlayerOneIn(*run, "PlatformRider");
    ASSERT_EQ(rides.size(), 2u);
    EXPECT_EQ(rides[0]["message"], "OnTriggerEnter");
    EXPECT_EQ(rides[1]["message"], "OnTriggerExit");
    EXPECT_GT(rides[1]["time"].get<double>() - rides[0]["time"].get<double>(), 3.0);
    // Player one only ever ran straight up the path, so sideways is where the platform took them;
    // off it, nothing holds them.
    const json& one = Object(dump, "player_one");
    EXPECT_GT(std::abs(one["position"][0].get<double>()), 0.5);
    EXPECT_FALSE(one.contains("parent"));
}

TEST_F(Level05Props, ThePetTrotsBesidePlayerOneAtItsHeight) {
    const json& dump = run->dump;
    const json& pet = Object(dump, "pet");
    const json& anchor = Object(dump, "pet_anchor");
    EXPECT_NEAR(pet["position"][0].get<double>(), anchor["position"][0].get<double>(), 0.3);
    EXPECT_NEAR(pet["position"][2].get<double>(), anchor["position"][2].get<double>(), 0.3);
    EXPECT_NEAR(pet["position"][1].get<double>(), 0.3, 1e-5);
    EXPECT_EQ(Fields(dump, "pet", "TargetFollower")["speed"], 6);
}

TEST_F(Level05Props, TheSettingsRecordShowsItsDefaults) {
    const json& record = run->dump["classState"]["GlobalSettings"];
    EXPECT_EQ(record["field10"], 480);
    EXPECT_EQ(record["field11"], 600);
    EXPECT_EQ(record["field14"], 8);
    EXPECT_EQ(record["pairTable"].size(), 7u);
}

}  // namespace
