// The collectible levels and the hub played from input scripts through the game executable:
// every level is reached from the hub, and each course is played from its start to its level
// gate and back to the hub, with its collectibles, its gate, a hazard that sends player one
// back to a checkpoint, and its goal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "levels/save_data.h"
#include "levels/save_system.h"
#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

int Errors(const GameRun& run) {
    int n = 0;
    for (auto& e : run.trace) n += e.value("event", "") == "log" && e.value("level", "") == "error";
    return n;
}

// Errors logged while the given scene was the one running.
int ErrorsIn(const GameRun& run, int scene) {
    int n = 0;
    int current = -1;
    for (auto& e : run.trace) {
        if (e.value("event", "") == "scene") current = e["index"];
        n += current == scene && e.value("event", "") == "log" && e.value("level", "") == "error";
    }
    return n;
}

int Count(const GameRun& run, const std::function<bool(const json&)>& match) {
    int n = 0;
    for (auto& e : run.trace) n += match(e);
    return n;
}

bool Trigger(const json& e, const std::string& object, const std::string& other) {
    return e.value("event", "") == "trigger" && e.value("message", "") == "OnTriggerEnter" &&
           e.value("object", "") == object && e.value("other", "") == other;
}

const json& Fields(const json& dump, const std::string& id, const std::string& type) {
    static const json none;
    const json* o = FindObject(dump, id);
    if (!o) return none;
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return c["fields"];
    return none;
}

void WritePrefs(const std::filesystem::path& dir, const json& ints) {
    json entries = json::object();
    for (auto& [k, v] : ints.items()) entries[k] = {{"int", v}};
    WriteFile(dir / "data/prefs.json", json({{"format", "engine-prefs"}, {"version", 1}, {"entries", entries}}).dump());
}

std::optional<game::SaveData> SaveFile(const std::filesystem::path& dir) {
    std::ifstream in(dir / "data/progress.sav", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    auto decoded = game::SaveSystem::Decode(ss.str());
    if (decoded.status != game::SaveSystem::DecodeStatus::Ok) return std::nullopt;
    return decoded.record;
}

GameRun Play(const std::string& name, const std::string& args, const std::string& script, const json& prefs,
             std::filesystem::path* where = nullptr) {
    auto dir = ScratchDir(name);
    if (!prefs.is_null()) WritePrefs(dir, prefs);
    WriteFile(dir / "input.txt", script);
    if (where) *where = dir;
    return RunGame(dir, "--headless " + args + " --input \"" + (dir / "input.txt").string() + "\"");
}

// In the hub: forward along the avenue to a branch, a quarter turn toward it (a tap sideways,
// then the camera snapped behind), and forward over the bridge into the portal.
std::string HubToBranch(double z, int side, double start = 0.5) {
    // Walking for three seconds, then trotting at 4 m/s; the stop takes about 0.4 m.
    const double stop = z <= 7.5 ? start + (z - 0.4) / 2.0 + 0.35 : 4.0 + (z - 0.4 - 7.7) / 4.0;
    const double t = stop - 0.5 + start;
    std::ostringstream s;
    s << start << " player0 MoveVertical 1\n"
      << t << " player0 MoveVertical 0\n"
      << t + 0.5 << " player0 MoveHorizontal " << side << "\n"
      << t + 0.75 << " player0 MoveHorizontal 0\n"
      << t + 1.0 << " player0 CameraSnap down\n"
      << t + 1.6 << " player0 CameraSnap up\n"
      << t + 2.0 << " player0 MoveVertical 1\n";
    return s.str();
}

struct Branch {
    int level;
    double z;
    int side;
    int threshold;  // the total that opens its bridge
};
// As scripts/gen_scenes.py lays out the hub.
const Branch kBranches[] = {
    {3, 6, 1, 0},    {5, 12, -1, 3},  {6, 18, 1, 9},   {7, 24, -1, 15}, {8, 30, 1, 22},
    {9, 36, -1, 28}, {12, 42, 1, 35}, {13, 48, -1, 41}, {14, 54, 1, 48},
};

TEST(HubRun, EveryPortalLeadsToItsLevelOnceTheTotalOpensItsBridge) {
    for (const Branch& b : kBranches) {
        SCOPED_TRACE("level " + std::to_string(b.level));
        const std::string script = HubToBranch(b.z, b.side);
        // With the total its bridge needs, the walk ends in the level.
        auto run = Play("hub-" + std::to_string(b.level), "--scene 4 --seconds 30", script,
                        {{"CollectiblesScene3", b.threshold}});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.dump["scene"], b.level);
        EXPECT_EQ(ErrorsIn(run, 4), 0) << run.output;
        if (b.threshold == 0) continue;
        // One short of it, the bridge is not there: player one falls and is put back at the start.
        auto shut = Play("hub-shut-" + std::to_string(b.level), "--scene 4 --seconds 30", script,
                         {{"CollectiblesScene3", b.threshold - 1}});
        ASSERT_EQ(shut.exitCode, 0) << shut.output;
        EXPECT_EQ(shut.dump["scene"], 4);
        EXPECT_GE(Count(shut, [](const json& e) {
                      return e.value("event", "") == "message" && e.value("name", "") == "Respawn";
                  }),
                  1);
    }
}

// Every generated course (level 5 is laid out by hand, below) is played the same way: forward from the start, collecting as it goes,
// over the gate's bridge, into the hazard strip (and back to the second checkpoint), over it with
// a jump, across the moving platform and the lock's bridge, through the goal and the level gate.
constexpr const char* kCourse = R"(# forward all the way; the hazard once, then jumped
0.5 player0 MoveVertical 1
12.2 player0 Jump down
12.9 player0 Jump up
)";

struct Course {
    int level;
    int threshold;
    const char* counter;
    const char* goalKey;  // null: the goal is kept in memory only
};
const Course kCourses[] = {
    {6, 9, "CollectiblesScene6", "Goal3Done"},
    {7, 15, "CollectiblesScene7", "Goal4Done"},   {8, 22, "CollectiblesScene8", nullptr},
    {9, 28, "CollectiblesScene9", nullptr},       {12, 35, "CollectiblesScene12", nullptr},
    {13, 41, "CollectiblesScene13", nullptr},     {14, 48, "CollectiblesScene13", "Goal6Done"},
};
constexpr int kCourseCollectibles = 16;

TEST(LevelRun, EveryCourseIsPlayedFromItsStartThroughItsGoalBackToTheHub) {
    for (const Course& c : kCourses) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string args = "--scene " + std::to_string(c.level);
        const json prefs = {{"CollectiblesScene3", c.threshold}};

        // Just after the hazard sent player one back: standing at the second checkpoint.
        auto back = Play("course-back-" + std::to_string(c.level), args + " --frames 720", kCourse, prefs);
        ASSERT_EQ(back.exitCode, 0) << back.output;
        EXPECT_EQ(back.dump["scene"], c.level);
        EXPECT_EQ(Fields(back.dump, "respawn_positioner", "RespawnPositioner")["currentCheckpoint"]["ref"],
                  "checkpoint_2");
        EXPECT_EQ(Count(back, [](const json& e) { return Trigger(e, "Hazard", "PlayerOne"); }), 1);
        const json* one = FindObject(back.dump, "player_one");
        ASSERT_NE(one, nullptr);
        EXPECT_GT((*one)["position"][2].get<double>(), 31.0);  // from the checkpoint's spawn point on
        EXPECT_LT((*one)["position"][2].get<double>(), 34.0);

        std::filesystem::path dir;
        auto run = Play("course-" + std::to_string(c.level), args + " --seconds 23", kCourse, prefs, &dir);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Errors(run), 0) << run.output;
        EXPECT_EQ(run.dump["scene"], 4);  // the level gate's loader took player one home
        EXPECT_EQ(run.dump["prefs"][c.counter], kCourseCollectibles);
        EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Checkpoint", "PlayerOne"); }), 4);  // the second twice: its spawn point is inside it
        EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Hazard", "PlayerOne"); }), 1);
        EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
        EXPECT_EQ(Count(run, [](const json& e) {
                      return e.value("event", "") == "message" && e.value("name", "") == "RendererNotice";
                  }),
                  3);  // the three indicators fade out as the gate opens
        if (c.goalKey) {
            EXPECT_EQ(run.dump["prefs"][c.goalKey], 1);
        }
        EXPECT_EQ(run.dump["prefs"]["LevelGateOpened"], 1);
        // The gate's fade to black wrote the save file: it holds the level's count.
        auto saved = SaveFile(dir);
        ASSERT_TRUE(saved);
        const int slot = std::string(c.counter) == "CollectiblesScene13" ? 8 : c.level == 12 ? 7 : c.level - 3;
        EXPECT_EQ(saved->values.at(slot), kCourseCollectibles);
        EXPECT_EQ(saved->values.at(14), 1);
    }
}

}  // namespace

namespace {

// Level 3 is laid out by hand: back along it over the bridges that its three collectibles open,
// through both checkpoints and the goal, off the far end into the fall volume, which puts player
// one back at the second checkpoint; then a quarter turn east into the portal home.
constexpr const char* kLevelThree = R"(# back along the level, off the far end
0.5 player0 MoveVertical -1
15.0 player0 MoveVertical 0
# camera behind, a quarter turn east, camera behind again, into the portal
18.0 player0 CameraSnap down
18.6 player0 CameraSnap up
18.8 player0 MoveHorizontal -1
19.05 player0 MoveHorizontal 0
19.3 player0 CameraSnap down
19.9 player0 CameraSnap up
20.3 player0 MoveVertical 1
21.6 player0 MoveVertical 0
)";

TEST(LevelRun, LevelThreeIsPlayedThroughItsGoalIntoTheFallAndHome) {
    std::filesystem::path dir;
    auto run = Play("course-3", "--scene 3 --seconds 25", kLevelThree, nullptr, &dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 4);
    EXPECT_EQ(run.dump["prefs"]["CollectiblesScene3"], 3);
    EXPECT_EQ(run.dump["prefs"]["Goal1Done"], 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Checkpoint2", "PlayerOne"); }), 2);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "FallVolume", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Portal", "PlayerOneInteract"); }), 1);
    auto saved = SaveFile(dir);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->values.at(1), 3);
    EXPECT_EQ(saved->values.at(10), 1);  // Goal1Done
}

}  // namespace

namespace {

// Level 5 is the props course with a lane along its east wall: a quarter turn east to the wall,
// a quarter turn north along it, the lane's collectibles, its hazard strip (once into it and
// back from the first checkpoint, then jumped), the goal and the level gate.
constexpr const char* kLevelFive = R"(# east to the lane's wall
0.5 player0 MoveHorizontal 1
0.75 player0 MoveHorizontal 0
1.0 player0 CameraSnap down
1.6 player0 CameraSnap up
2.0 player0 MoveVertical 1
8.0 player0 MoveVertical 0
# north along it
8.5 player0 MoveHorizontal -1
8.75 player0 MoveHorizontal 0
9.0 player0 CameraSnap down
9.6 player0 CameraSnap up
10.0 player0 MoveVertical 1
# over the hazard after it sent player one back
23.1 player0 Jump down
23.8 player0 Jump up
)";

TEST(LevelRun, LevelFivesLaneIsPlayedThroughItsGoalBackToTheHub) {
    std::filesystem::path dir;
    auto run = Play("course-5", "--scene 5 --seconds 38", kLevelFive, {{"CollectiblesScene3", 3}}, &dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ErrorsIn(run, 5), 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 4);
    EXPECT_EQ(run.dump["prefs"]["CollectiblesScene5"], 12);
    EXPECT_EQ(run.dump["prefs"]["Goal2Done"], 1);
    EXPECT_EQ(run.dump["prefs"]["LevelGateOpened"], 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Hazard", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) {
                  return e.value("event", "") == "message" && e.value("name", "") == "Respawn";
              }),
              1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
    auto saved = SaveFile(dir);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->values.at(2), 12);
    EXPECT_EQ(saved->values.at(11), 1);  // Goal2Done
}

}  // namespace
