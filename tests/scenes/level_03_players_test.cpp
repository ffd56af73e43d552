// Scene 3 played from an input script: both characters, the follow camera and the camera zones.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

// Player one walks up the level, jumps onto the raised platform, walks off its far edge, through
// the zones and under the low ceiling into the end wall; player two walks off its ledge and jumps.
const char* kScript = R"(# player one
0.5 player0 MoveVertical 1
4.0 player0 Jump down
4.3 player0 Jump up
# player two
0.5 player1 MoveVertical 1
3.0 player1 Jump down
3.3 player1 Jump up
)";

const json& Component(const json& object, const std::string& type) {
    for (auto& c : object["components"])
        if (c["type"] == type) return c;
    static const json none;
    ADD_FAILURE() << "no " << type << " on " << object["id"];
    return none;
}

float Y(const json& object) { return object["position"][1].get<float>(); }
float Z(const json& object) { return object["position"][2].get<float>(); }

GameRun Play(const std::string& name, int frames) {
    auto dir = ScratchDir(name);
    WriteFile(dir / "input.txt", kScript);
    return RunGame(dir, "--headless --scene 3 --build \"" + SourceScenes() + "\" --input \"" +
                            (dir / "input.txt").string() + "\" --frames " + std::to_string(frames));
}

TEST(Level03Players, PlayerOneJumpsOntoThePlatform) {
    auto run = Play("l3-platform", 270);  // 4.5 s
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json* one = FindObject(run.dump, "player_one");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(Y(*one), 0.4f, 0.01f);  // standing on the platform's top
    EXPECT_GT(Z(*one), -6.0f);
    EXPECT_LT(Z(*one), -2.0f);
    const json& fields = Component(*one, "PlayerMoveController")["fields"];
    EXPECT_EQ(fields["collisionFlags"].get<int>() & 4, 4);  // Below
    EXPECT_FALSE(fields["jumping"].get<bool>());

    // The jump played the first-jump sound on the first source and entered the jump state.
    auto sound = FirstEvent(run, "clip_play", [](const json& e) { return e["source"] == "PlayerOneJumpSound0"; });
    ASSERT_FALSE(sound.is_null());
    EXPECT_EQ(sound["clip"], "player_jump_sound_0");
    EXPECT_NEAR(sound["time"].get<double>(), 4.0, 0.02);
    auto state = FirstEvent(run, "state", [](const json& e) {
        return e["object"] == "PlayerOne" && e["state"] == "player_jump";
    });
    EXPECT_FALSE(state.is_null());
}

TEST(Level03Players, BothReachTheWallAndTheCameraFollowsWithTheZonesChanges) {
    auto run = Play("l3-wall", 720);  // 12 s
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* id : {"player_one", "player_two"}) {
        SCOPED_TRACE(id);
        const json* who = FindObject(run.dump, id);
        ASSERT_NE(who, nullptr);
        EXPECT_NEAR(Z(*who), 5.0f, 0.01f);  // against the end wall
        EXPECT_NEAR(Y(*who), 0.0f, 0.01f);  // walked off the platform or the ledge onto the ground
    }
    const json* one = FindObject(run.dump, "player_one");
    // Still trotting into the wall, but shown standing: the state follows the actual velocity.
    const json& moves = Component(*one, "PlayerMoveController")["fields"];
    EXPECT_EQ(moves["moveState"], 2);
    EXPECT_EQ(moves["animationState"], 0);
    const json& camera = Component(*one, "FollowCamera")["fields"];
    // Out to 9, in to 7, held at 8 by the set zone, which keeps it after player one leaves it.
    EXPECT_FLOAT_EQ(camera["distance"].get<float>(), 8.0f);
    // Raised by the height zone in front of the wall to its limit, one step past at most.
    EXPECT_GE(camera["height"].get<float>(), 4.0f);
    EXPECT_LE(camera["height"].get<float>(), 4.05f);
    for (const char* zone : {"zone_distance_increase", "zone_distance_decrease", "zone_distance_set",
                             "zone_height_increase", "zone_height_decrease"}) {
        const json* z = FindObject(run.dump, zone);
        ASSERT_NE(z, nullptr) << zone;
        EXPECT_FALSE(z->at("components").back()["fields"]["active"].get<bool>()) << zone;
    }
    // The zoom took the zones' distance as its target.
    const json* cam = FindObject(run.dump, "main_camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(Component(*cam, "FollowCameraZoom")["fields"]["targetDistance"].get<float>(), 8.0f);
    // Behind player one at that distance, centre + height above the ground.
    EXPECT_NEAR(Z(*cam), Z(*one) - 8.0f, 0.01f);
    EXPECT_NEAR(Y(*cam), 1.0f + camera["height"].get<float>(), 0.05f);
    EXPECT_NEAR(cam->at("position")[0].get<float>(), one->at("position")[0].get<float>(), 0.01f);

    // Player two jumped once, on its own sources.
    auto sound = FirstEvent(run, "clip_play", [](const json& e) { return e["source"] == "PlayerTwoJumpSound0"; });
    ASSERT_FALSE(sound.is_null());
    EXPECT_NEAR(sound["time"].get<double>(), 3.0, 0.02);
    EXPECT_EQ(Component(*FindObject(run.dump, "player_two"), "PlayerTwoMoveController")["fields"]["nextSource"], 1);
    // Nothing went wrong on the way.
    EXPECT_TRUE(FirstEvent(run, "log", [](const json& e) { return e["level"] == "error"; }).is_null());
}

}  // namespace
