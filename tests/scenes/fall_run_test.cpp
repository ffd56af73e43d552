// Falls played through the game executable: player one walks into a gap of every generated
// course, drops off a course's side, off the hub's avenue, into level 3's gap and off its ground,
// and off level 5's ground. However it falls, one respawn takes it back: one catch entered, one respawn sound, one
// fade to black and one Respawn, and it ends standing at the last checkpoint (or its start).
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

constexpr const char* kWalkOn = "0.5 player0 MoveVertical 1\n";

struct Fall {
    const char* name;
    int scene;
    const char* script;  // player one's walk until it falls; everything is let go once it has
};
const Fall kFalls[] = {
    // Straight on with no total: the first gap of each course, the gate's or the open one.
    {"course-6", 6, kWalkOn},
    {"course-7", 7, kWalkOn},
    {"course-8", 8, kWalkOn},
    {"course-9", 9, kWalkOn},
    {"course-12", 12, kWalkOn},
    {"course-13", 13, kWalkOn},
    {"course-14", 14, kWalkOn},
    // Over the open gap and up the pad, then off the ledge into the gate's gap: the pad leaves
    // the doubled gravity, the fastest fall of the courses.
    {"course-9-after-pad", 9, "0.5 player0 MoveVertical 1\n7.7 player0 Jump down\n8.4 player0 Jump up\n"},
    // Sideways from the start, away from player two's ledge, jumping until over the rail.
    {"course-6-side", 6,
     "0.5 player0 MoveHorizontal -1\n1.0 player0 Jump down\n1.6 player0 Jump up\n1.7 player0 Jump down\n"
     "2.3 player0 Jump up\n2.4 player0 Jump down\n3.0 player0 Jump up\n"},
    {"hub-side", 4, "0.5 player0 MoveHorizontal -1\n"},
    // Back along level 3 a little west of its collectibles, so that its bridges stay shut.
    {"level-3-gap", 3, "0.5 player0 MoveVertical -1\n0.5 player0 MoveHorizontal -1\n1.1 player0 MoveHorizontal 0\n"},
    // Turned east, then straight on off the edge of level 3's ground, far from its gap.
    {"level-3-side", 3, "0.5 player0 MoveHorizontal 1\n4 player0 MoveHorizontal 0\n4 player0 MoveVertical 1\n"},
    {"level-5-side", 5, "0.5 player0 MoveHorizontal -1\n"},
};

GameRun Play(const std::string& name, int scene, double seconds, const std::string& script) {
    auto dir = ScratchDir(name);
    WriteFile(dir / "input.txt", script);
    std::ostringstream args;
    args << "--headless --scene " << scene << " --seconds " << seconds << " --input \"" << (dir / "input.txt").string()
         << "\"";
    return RunGame(dir, args.str());
}

const json& Fields(const json& dump, const std::string& id, const std::string& type) {
    static const json none;
    const json* o = FindObject(dump, id);
    if (!o) return none;
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return c["fields"];
    return none;
}

// The names of the volumes that send player one back.
std::set<std::string> Catches(const json& dump) {
    std::set<std::string> names;
    for (auto& o : dump["objects"])
        for (auto& c : o["components"])
            if (c["type"] == "RespawnTrigger") names.insert(o["name"].get<std::string>());
    return names;
}

int Count(const GameRun& run, double from, const std::function<bool(const json&)>& match) {
    int n = 0;
    for (auto& e : run.trace) n += e["realtime"].get<double>() >= from && match(e);
    return n;
}

TEST(FallRun, EveryFallIsOneRespawnBackToTheLastCheckpoint) {
    for (const Fall& f : kFalls) {
        SCOPED_TRACE(f.name);
        // Where player one first meets a catch.
        auto walk = Play(std::string("fall-") + f.name, f.scene, 30, f.script);
        ASSERT_EQ(walk.exitCode, 0) << walk.output;
        const auto catches = Catches(walk.dump);
        auto entered = [&](const json& e) {
            return e.value("event", "") == "trigger" && e.value("message", "") == "OnTriggerEnter" &&
                   e.value("other", "") == "PlayerOne" && catches.count(e.value("object", ""));
        };
        const json first = FirstEvent(walk, "trigger", entered);
        ASSERT_FALSE(first.is_null());
        const double fell = first["realtime"].get<double>();

        // The same walk let go just after, until the screen has faded back in.
        std::ostringstream script;
        script << f.script << fell + 0.05 << " player0 MoveVertical 0\n"
               << fell + 0.05 << " player0 MoveHorizontal 0\n";
        auto back = Play(std::string("fall-back-") + f.name, f.scene, fell + 3.0, script.str());
        ASSERT_EQ(back.exitCode, 0) << back.output;
        ASSERT_EQ(back.dump["scene"], f.scene);
        for (auto& e : back.trace)
            EXPECT_NE(e.value("level", ""), "error") << e.dump();

        EXPECT_EQ(Count(back, fell, entered), 1) << "catches entered";
        EXPECT_EQ(Count(back, fell,
                        [](const json& e) {
                            return e.value("event", "") == "clip_play" && e.value("source", "") == "RespawnSound";
                        }),
                  1)
            << "respawn sounds";
        EXPECT_EQ(Count(back, fell,
                        [](const json& e) {
                            return e.value("event", "") == "log" && e.value("text", "") == "Screen fader: fading to black";
                        }),
                  1)
            << "fades to black";
        EXPECT_EQ(Count(back, fell,
                        [](const json& e) {
                            return e.value("event", "") == "message" && e.value("name", "") == "Respawn";
                        }),
                  1)
            << "respawns";
        // Player one's fall is the catch's alone: no fall volume for player two reacts to it.
        EXPECT_EQ(Count(back, fell,
                        [](const json& e) {
                            return e.value("event", "") == "clip_play" && e.value("clip", "") == "fall_sound";
                        }),
                  0)
            << "fall sounds";

        // Back where the positioner puts it, standing.
        const json& positioner = Fields(back.dump, "respawn_positioner", "RespawnPositioner");
        ASSERT_TRUE(positioner.is_object());
        json point = positioner["startPosition"];
        if (positioner["currentCheckpoint"].is_object()) {
            const json& checkpoint =
                Fields(back.dump, positioner["currentCheckpoint"]["ref"].get<std::string>(), "CheckpointTrigger");
            const json* spawn = FindObject(back.dump, checkpoint["spawnPoint"]["ref"].get<std::string>());
            ASSERT_NE(spawn, nullptr);
            point = (*spawn)["position"];
        }
        const json* one = FindObject(back.dump, "player_one");
        ASSERT_NE(one, nullptr);
        // The speed it kept when let go slides it on a little once it stands again.
        const json& at = (*one)["position"];
        EXPECT_NEAR(at[0].get<double>(), point[0].get<double>(), 0.75);
        EXPECT_NEAR(at[1].get<double>(), point[1].get<double>(), 0.1);
        EXPECT_NEAR(at[2].get<double>(), point[2].get<double>(), 0.75);
        EXPECT_TRUE(Fields(back.dump, "player_one", "PlayerMoveController")["collisionFlags"].get<int>() & 4)
            << "standing on the floor";
    }
}

}  // namespace

namespace {

// Falls into a volume that puts its target back itself. The target's body and its interact child
// both enter: the player still sees one fade down, one move behind black and one fade up.
struct VolumeFall {
    const char* name;
    int scene;
    const char* script;  // the walk until the fall; let go once it has fallen
    const char* volume;  // the volume's object name
    const char* target;  // the target's id
    const char* mover;   // the input player that walks
};
const VolumeFall kVolumeFalls[] = {
    {"level-3-far-end", 3, "0.5 player0 MoveVertical -1\n0.5 player0 Run down\n", "FallVolume", "player_one",
     "player0"},
    {"level-3-player-two-deep", 3,
     "0.5 player1 Pause down\n0.55 player1 Pause up\n2.5 player1 MoveVertical -1\n2.5 player1 Run down\n",
     "PlayerTwoDeepFall", "player_two", "player1"},
};

bool IsLog(const json& e, const char* text) { return e.value("event", "") == "log" && e.value("text", "") == text; }

TEST(FallRun, AFallIntoAVolumeIsOneFadeDownOneMoveBehindBlackAndOneFadeUp) {
    for (const VolumeFall& f : kVolumeFalls) {
        SCOPED_TRACE(f.name);
        auto walk = Play(std::string("volume-fall-") + f.name, f.scene, 20, f.script);
        ASSERT_EQ(walk.exitCode, 0) << walk.output;
        const json first = FirstEvent(walk, "trigger", [&](const json& e) {
            return e.value("message", "") == "OnTriggerEnter" && e.value("object", "") == f.volume;
        });
        ASSERT_FALSE(first.is_null());
        const double fell = first["realtime"].get<double>();

        std::ostringstream script;
        script << f.script << fell + 0.05 << " " << f.mover << " MoveVertical 0\n"
               << fell + 0.05 << " " << f.mover << " Run up\n";
        auto back = Play(std::string("volume-fall-back-") + f.name, f.scene, fell + 3.5, script.str());
        ASSERT_EQ(back.exitCode, 0) << back.output;
        for (auto& e : back.trace) EXPECT_NE(e.value("level", ""), "error") << e.dump();
        EXPECT_EQ(Count(back, fell, [](const json& e) { return IsLog(e, "Screen fader: fading to black"); }), 1);
        EXPECT_EQ(Count(back, fell, [](const json& e) { return IsLog(e, "Screen fader: fading from black"); }), 1);

        // Where the volume's spawn point is, and the target there, not moved a second time.
        const json* volume = nullptr;
        for (auto& o : back.dump["objects"])
            if (o["name"] == f.volume) volume = &o;
        ASSERT_NE(volume, nullptr);
        const json* spawn = nullptr;
        for (auto& c : (*volume)["components"])
            if (c["type"] == "FallRespawn") spawn = FindObject(back.dump, c["fields"]["spawnPoint"]["ref"].get<std::string>());
        ASSERT_NE(spawn, nullptr);
        const json* target = FindObject(back.dump, f.target);
        ASSERT_NE(target, nullptr);
        for (int axis : {0, 2})
            EXPECT_NEAR((*target)["position"][axis].get<double>(), (*spawn)["position"][axis].get<double>(), 0.75);
        EXPECT_NEAR((*target)["position"][1].get<double>(), (*spawn)["position"][1].get<double>(), 0.5);
    }
}

}  // namespace
