// The collectible levels and the hub played from input scripts through the game executable:
// every level is reached from the hub, and each course is played from its start to its level
// gate and back to the hub, with its collectibles, its gate, a hazard that sends player one
// back to a checkpoint, and its goal.
#include <gtest/gtest.h>

#include <algorithm>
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
        const int respawns = Count(shut, [](const json& e) {
            return e.value("event", "") == "message" && e.value("name", "") == "Respawn";
        });
        EXPECT_GE(respawns, 1);
        // One sequence a fall: the catch under the avenue sends player one back, and nothing
        // puts player two anywhere.
        EXPECT_EQ(Count(shut, [](const json& e) {
                      return e.value("event", "") == "clip_play" && e.value("source", "") == "RespawnSound";
                  }),
                  Count(shut, [](const json& e) { return Trigger(e, "FallCatch", "PlayerOne"); }));
        EXPECT_EQ(Count(shut, [](const json& e) {
                      return e.value("event", "") == "clip_play" && e.value("clip", "") == "fall_sound";
                  }),
                  0);
    }
}

// In the hub player two joins with its Pause, walks off the avenue's side and is put back beside
// player one by the deep fall volume; player one pauses and resumes, then player two does.
TEST(HubRun, PlayerTwoJoinsFallsBackBesidePlayerOneAndEitherPlayerPauses) {
    constexpr const char* kScript = R"(0.3 player1 Pause down
0.4 player1 Pause up
2.0 player1 MoveHorizontal 1
3.5 player1 MoveHorizontal 0
3.0 player0 Pause down
3.1 player0 Pause up
3.5 player0 Pause down
3.6 player0 Pause up
4.0 player1 Pause down
4.1 player1 Pause up
4.5 player0 Pause down
4.6 player0 Pause up
)";
    auto run = Play("hub-join", "--scene 4 --seconds 9", kScript, nullptr);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    EXPECT_EQ(run.dump["prefs"]["PlayerTwoJoined"], 1);
    EXPECT_GE(Count(run, [](const json& e) { return Trigger(e, "FallVolume", "PlayerTwo"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "FallVolume", "PlayerOne"); }), 0);
    const json* one = FindObject(run.dump, "player_one");
    const json* two = FindObject(run.dump, "player_two");
    ASSERT_TRUE(one && two);
    // Put there once, behind black; the speed it fell with slides it on a little once it stands.
    EXPECT_NEAR((*two)["position"][0].get<double>() - (*one)["position"][0].get<double>(), 1.5, 0.3);
    EXPECT_NEAR((*two)["position"][1].get<double>(), (*one)["position"][1].get<double>(), 0.05);
    std::vector<double> scales;
    for (auto& e : run.trace)
        if (e.value("event", "") == "timescale") scales.push_back(e["value"]);
    EXPECT_EQ(scales, (std::vector<double>{0, 1, 0, 1}));
    EXPECT_TRUE(Fields(run.dump, "player_two", "PlayerTwoRespawn")["joined"].get<bool>());
}

// Every generated course (level 5 is laid out by hand, below) is played the same way, holding
// forward from the start, with a jump over the course's open gap and a turn into the goal's side
// bay and back at the course's own times (CourseScript): player two joins at once and is put beside player one, both throw,
// the two shooters fire across the course, player one pauses and resumes, then player two
// pauses and player one resumes. On the way the course's own pieces act, in the course's own
// order: the slow mist, the open gap, the jump pad up to the ledge and its crystal, the gate's
// bridge, the props and the crystal behind the door, the spikes that hit player one back to the
// last checkpoint and crumble, the ice, the moving platforms, the lock's bridge; then the last
// crystal in the bay, the goal and the level gate.
constexpr const char* kCourse = R"(# player two joins; player one walks on
0.3 player1 Pause down
0.4 player1 Pause up
0.5 player0 MoveVertical 1
# the shooters fire across the course, far ahead
1.0 button Fire1 down
1.1 button Fire1 up
1.2 button Fire3 down
1.3 button Fire3 up
# both throw
2.0 player0 Throw down
2.1 player0 Throw up
2.2 player1 Throw down
2.3 player1 Throw up
# player one pauses and resumes; player two pauses, player one resumes
3.0 player0 Pause down
3.1 player0 Pause up
4.0 player0 Pause down
4.1 player0 Pause up
5.0 player1 Pause down
5.1 player1 Pause up
5.5 player0 Pause down
5.6 player0 Pause up
)";
constexpr double kCoursePaused = 1.0 + 0.6;  // seconds of real time that game time stood still

struct Course {
    int level;
    int threshold;
    const char* counter;
    const char* goalKey;  // null: the goal is kept in memory only
    int collectibles;
    double seconds;  // real time to the hub
    // Real times of the script's two steps, found from the dumped positions of player one: the
    // jump with it half a metre before the open gap's edge, the turn toward the bay (on the side
    // player two waits on) with it a metre past the last checkpoint.
    double jump;
    double bay;
    int baySide;
};
const Course kCourses[] = {
    {6, 9, "CollectiblesScene6", "Goal3Done", 18, 37, 12.02, 28.92, 1},
    {7, 15, "CollectiblesScene7", "Goal4Done", 20, 42, 10.53, 33.90, -1},
    {8, 22, "CollectiblesScene8", nullptr, 19, 37, 11.52, 29.17, 1},
    {9, 28, "CollectiblesScene9", nullptr, 21, 43, 9.28, 35.35, -1},
    {12, 35, "CollectiblesScene12", nullptr, 21, 41, 19.53, 32.58, 1},
    {13, 41, "CollectiblesScene13", nullptr, 20, 39, 18.57, 30.90, -1},
    {14, 48, "CollectiblesScene13", "Goal6Done", 20, 39, 11.35, 30.80, 1},
};

// The course played with its jump (held for the full height) and its turn into the bay and back
// onto the walking line; either can be left out.
std::string CourseScript(const Course& c, bool jump = true, bool bay = true) {
    std::ostringstream s;
    s << kCourse;
    if (jump) s << c.jump << " player0 Jump down\n" << c.jump + 0.7 << " player0 Jump up\n";
    if (bay)
        s << c.bay << " player0 MoveHorizontal " << c.baySide << "\n"
          << c.bay + 1.3 << " player0 MoveHorizontal " << -c.baySide << "\n"
          << c.bay + 3.1 << " player0 MoveHorizontal 0\n";
    return s.str();
}

std::vector<json> Events(const GameRun& run, const std::string& type, const std::string& key, const std::string& value) {
    std::vector<json> out;
    for (auto& e : run.trace)
        if (e.value("event", "") == type && e.value(key, "") == value) out.push_back(e);
    return out;
}

bool Enabled(const json& dump, const std::string& id, const std::string& type) {
    const json* o = FindObject(dump, id);
    if (!o) return false;
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return c.value("enabled", true);
    return false;
}

TEST(LevelRun, EveryCourseIsPlayedFromItsStartThroughItsGoalBackToTheHub) {
    for (const Course& c : kCourses) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string args = "--scene " + std::to_string(c.level);
        const json prefs = {{"CollectiblesScene3", c.threshold}};

        std::filesystem::path dir;
        auto run = Play("course-" + std::to_string(c.level), args + " --seconds " + std::to_string(c.seconds),
                        CourseScript(c), prefs, &dir);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Errors(run), 0) << run.output;
        EXPECT_EQ(run.dump["scene"], 4);  // the level gate's loader took player one home
        EXPECT_EQ(run.dump["prefs"][c.counter], c.collectibles);
        EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
        if (c.goalKey) {
            EXPECT_EQ(run.dump["prefs"][c.goalKey], 1);
        }
        EXPECT_EQ(run.dump["prefs"]["LevelGateOpened"], 1);
        // The three crystals broke, each on the way, before the goal counted.
        for (const char* spot : {"IndicatorSpot1", "IndicatorSpot2", "IndicatorSpot3"})
            EXPECT_EQ(Count(run, [&](const json& e) { return Trigger(e, spot, "PlayerOne"); }), 1) << spot;
        EXPECT_GE(Count(run, [](const json& e) { return Trigger(e, "JumpPadColumn", "PlayerOne"); }), 1);
        EXPECT_GE(Events(run, "message", "name", "StartJump").size(), 1u);
        // The spikes hit player one once, and only the hit sent it back.
        EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "HitSpikes", "PlayerOne"); }), 1);
        EXPECT_EQ(Events(run, "message", "name", "Respawn").size(), 1u);
        // The spikes' and the indicators' fades.
        EXPECT_EQ(Events(run, "message", "name", "RendererNotice").size(), 1u + 3u);
        // Player two joined with its Pause and was put beside player one; both threw.
        EXPECT_EQ(run.dump["prefs"]["PlayerTwoJoined"], 1);
        EXPECT_EQ(Events(run, "clip_play", "source", "PlayerTwoArrivalSound").size(), 1u);
        EXPECT_GE(Count(run, [](const json& e) { return Trigger(e, "PlayerOneHand", "PlayerOne"); }), 1);
        EXPECT_GE(Count(run, [](const json& e) { return Trigger(e, "PlayerTwoHand", "PlayerTwo"); }), 1);
        EXPECT_GE(Events(run, "state", "object", "ProjectileShooter").size(), 1u);
        EXPECT_GE(Events(run, "state", "object", "SimpleProjectileShooter").size(), 1u);
        // Paused by each player, resumed at once each time.
        std::vector<std::string> pauses;
        for (auto& e : run.trace)
            if (e.value("event", "") == "message" && (e["name"] == "PauseGame" || e["name"] == "ResumeGame"))
                pauses.push_back(e["name"]);
        EXPECT_EQ(pauses, (std::vector<std::string>{"PauseGame", "ResumeGame", "PauseGame", "ResumeGame"}));
        // The gate's fade to black wrote the save file: it holds the level's count.
        auto saved = SaveFile(dir);
        ASSERT_TRUE(saved);
        const int slot = std::string(c.counter) == "CollectiblesScene13" ? 8 : c.level == 12 ? 7 : c.level - 3;
        EXPECT_EQ(saved->values.at(slot), c.collectibles);
        EXPECT_EQ(saved->values.at(14), 1);
    }
}

// The same run stopped just after the spikes' hit: player one stands at the last checkpoint it
// reached, with what the zones and the pad left in its controller.
TEST(LevelRun, EveryCourseSendsPlayerOneBackToItsCheckpointAfterTheHit) {
    for (const Course& c : kCourses) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const json prefs = {{"CollectiblesScene3", c.threshold}};
        auto first = Play("course-hit-" + std::to_string(c.level), "--scene " + std::to_string(c.level) + " --seconds 40",
                          CourseScript(c), prefs);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        auto respawn = Events(first, "message", "name", "Respawn");
        ASSERT_EQ(respawn.size(), 1u);
        const double stop = respawn[0]["realtime"].get<double>() + 0.5;
        auto back = Play("course-back-" + std::to_string(c.level),
                         "--scene " + std::to_string(c.level) + " --seconds " + std::to_string(stop), CourseScript(c),
                         prefs);
        ASSERT_EQ(back.exitCode, 0) << back.output;
        EXPECT_EQ(Errors(back), 0) << back.output;
        ASSERT_EQ(back.dump["scene"], c.level);
        const json& cp = Fields(back.dump, "respawn_positioner", "RespawnPositioner")["currentCheckpoint"];
        ASSERT_TRUE(cp.is_object());
        const json* checkpoint = FindObject(back.dump, cp["ref"]);
        const json* one = FindObject(back.dump, "player_one");
        ASSERT_NE(checkpoint, nullptr);
        ASSERT_NE(one, nullptr);
        const double z = (*checkpoint)["position"][2].get<double>();
        EXPECT_GT((*one)["position"][2].get<double>(), z - 0.1);
        EXPECT_LT((*one)["position"][2].get<double>(), z + 3.0);  // walked on for half a second
        EXPECT_FALSE(Fields(back.dump, "player_one", "HitRespawnSequence")["active"].get<bool>());
        EXPECT_TRUE(Enabled(back.dump, "player_one", "PlayerMoveController"));
        const json* spikes = FindObject(back.dump, "hit_spikes");
        ASSERT_NE(spikes, nullptr);
        EXPECT_FALSE((*spikes)["active"].get<bool>());  // crumbled: the way on is clear
        // Left behind by the mist and the pad, where the course passed them before the spikes:
        // the faster gaits and the heavier fall.
        const json& move = Fields(back.dump, "player_one", "PlayerMoveController");
        const bool misted = Count(back, [](const json& e) { return Trigger(e, "SlowVolume", "PlayerOne"); }) > 0;
        const bool lifted = Count(back, [](const json& e) { return Trigger(e, "JumpPadColumn", "PlayerOne"); }) > 0;
        EXPECT_FLOAT_EQ(move["trotSpeed"].get<float>(), misted ? 5.0f : 4.0f);
        EXPECT_FLOAT_EQ(move["gravity"].get<float>(), lifted ? 40.0f : 20.0f);
        EXPECT_TRUE(Fields(back.dump, "player_two", "PlayerTwoRespawn")["joined"].get<bool>());
        EXPECT_NEAR(back.dump["time"].get<double>(), stop - kCoursePaused, 0.05);
        // An indicator is lit once its crystal broke; the last crystal is at the goal.
        for (int i = 1; i <= 3; ++i) {
            const std::string spot = "IndicatorSpot" + std::to_string(i);
            const bool broken = Count(back, [&](const json& e) { return Trigger(e, spot, "PlayerOne"); }) > 0;
            EXPECT_EQ(Enabled(back.dump, "goal_indicator_" + std::to_string(i), "MeshRenderer"), broken) << spot;
        }
        EXPECT_FALSE(Enabled(back.dump, "goal_indicator_3", "MeshRenderer"));
    }
}

// Walked straight on, a course is not done: past the bay's mouth its crystal stays whole, so the
// third indicator stays hidden, the goal does not count and the level gate refuses with its
// notice. Without the jump, player one drops into the open gap's catch and is put back at the
// last checkpoint before the gap.
TEST(LevelRun, EveryCourseNeedsItsJumpAndItsTurnIntoTheBay) {
    for (const Course& c : kCourses) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string name = std::to_string(c.level);
        const std::string args = "--scene " + name + " --seconds ";
        const json prefs = {{"CollectiblesScene3", c.threshold}};

        auto straight = Play("course-straight-" + name, args + std::to_string(c.seconds), CourseScript(c, true, false),
                             prefs);
        ASSERT_EQ(straight.exitCode, 0) << straight.output;
        EXPECT_EQ(Errors(straight), 0) << straight.output;
        EXPECT_EQ(straight.dump["scene"], c.level);
        EXPECT_EQ(Count(straight, [](const json& e) { return Trigger(e, "IndicatorSpot3", "PlayerOne"); }), 0);
        EXPECT_TRUE(Enabled(straight.dump, "goal_indicator_1", "MeshRenderer"));
        EXPECT_TRUE(Enabled(straight.dump, "goal_indicator_2", "MeshRenderer"));
        EXPECT_FALSE(Enabled(straight.dump, "goal_indicator_3", "MeshRenderer"));
        EXPECT_EQ(Count(straight, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
        EXPECT_EQ(Count(straight, [](const json& e) { return Trigger(e, "LevelGate", "PlayerOne"); }), 1);
        EXPECT_FALSE(straight.dump["prefs"].contains("LevelGateOpened"));
        if (c.goalKey) {
            EXPECT_EQ(straight.dump["prefs"].value(c.goalKey, 0), 0);
        }
        const json& gate = Fields(straight.dump, "level_gate", "LevelGate");
        EXPECT_TRUE(gate["refused"].get<bool>());
        EXPECT_FALSE(gate["open"].get<bool>());
        EXPECT_GT(Fields(straight.dump, "hud/notice_panel", "Image")["color"][3].get<double>(), 0.5);
        EXPECT_GT(Fields(straight.dump, "hud/notice_text", "Text")["color"][3].get<double>(), 0.5);

        // Without the jump: the respawn that follows the first fall, then half a second on.
        auto fell = Play("course-nojump-" + name, args + std::to_string(c.jump + 4), CourseScript(c, false, false), prefs);
        ASSERT_EQ(fell.exitCode, 0) << fell.output;
        const json fall = FirstEvent(fell, "trigger", [](const json& e) { return Trigger(e, "FallCatch", "PlayerOne"); });
        ASSERT_FALSE(fall.is_null());
        const json respawn = FirstEvent(fell, "message", [&](const json& e) {
            return e.value("name", "") == "Respawn" && e["realtime"].get<double>() > fall["realtime"].get<double>();
        });
        ASSERT_FALSE(respawn.is_null());
        const double stop = respawn["realtime"].get<double>() + 0.5;
        auto back = Play("course-nojump-back-" + name, args + std::to_string(stop), CourseScript(c, false, false), prefs);
        ASSERT_EQ(back.exitCode, 0) << back.output;
        EXPECT_EQ(Errors(back), 0) << back.output;
        ASSERT_EQ(back.dump["scene"], c.level);
        // The gap opens at its near cliff; the checkpoint before it is the one furthest along.
        const json* cliff = FindObject(back.dump, "jump_cliff");
        ASSERT_NE(cliff, nullptr);
        const double edge = (*cliff)["position"][2].get<double>() + 0.25;
        std::string before;
        double beforeZ = -1e9;
        for (auto& o : back.dump["objects"]) {
            const std::string id = o["id"];
            const double z = o["position"][2];
            if (id.rfind("checkpoint_", 0) == 0 && id.find('/') == std::string::npos && z < edge && z > beforeZ) {
                before = id;
                beforeZ = z;
            }
        }
        const json& cp = Fields(back.dump, "respawn_positioner", "RespawnPositioner")["currentCheckpoint"];
        ASSERT_TRUE(cp.is_object());
        EXPECT_EQ(cp["ref"], before);
        const json* one = FindObject(back.dump, "player_one");
        ASSERT_NE(one, nullptr);
        EXPECT_GT((*one)["position"][2].get<double>(), beforeZ - 0.1);
        EXPECT_LT((*one)["position"][2].get<double>(), beforeZ + 3.0);
        EXPECT_NEAR((*one)["position"][1].get<double>(), 0.0, 0.05);
    }
}

// Without the total its gate needs, player one walks into the first gap: the catch under it
// sends it back to the checkpoint before the gap, once a fall, and nothing else reacts to the
// fall (player two, joined beside it, is only taken along by the positioner).
TEST(LevelRun, AFallIntoAGapIsOneRespawnToTheLastCheckpoint) {
    auto run = Play("course-fall", "--scene 6 --seconds 12", kCourse, nullptr);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    const int falls = Count(run, [](const json& e) { return Trigger(e, "FallCatch", "PlayerOne"); });
    EXPECT_GE(falls, 1);
    EXPECT_EQ(static_cast<int>(Events(run, "clip_play", "source", "RespawnSound").size()), falls);
    EXPECT_EQ(Count(run, [](const json& e) { return e.value("event", "") == "clip_play" && e.value("clip", "") == "fall_sound"; }),
              0);
    EXPECT_EQ(Fields(run.dump, "respawn_positioner", "RespawnPositioner")["currentCheckpoint"]["ref"], "checkpoint_1");
}

// The indicators are hidden until their crystals break: with the last crystal taken out of a
// copy of the scene, the goal does not count and the level gate refuses with its notice.
TEST(LevelRun, TheLevelGateRefusesWhileAnIndicatorIsHidden) {
    const Course& c = kCourses[0];
    auto dir = ScratchDir("course-refused");
    std::filesystem::copy(std::string(SOURCE_DIR) + "/scenes", dir / "scenes", std::filesystem::copy_options::recursive);
    const auto file = dir / "scenes/06_level_06.json";
    json scene = json::parse(std::ifstream(file));
    auto& objects = scene["objects"];
    // The crystal hangs under its trigger and goes with it.
    const auto before = objects.size();
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const json& o) { return o["id"] == "spot_3" || o.value("parent", "") == "spot_3"; }),
                  objects.end());
    ASSERT_EQ(objects.size(), before - 2);
    std::ofstream(file) << scene.dump();
    WritePrefs(dir, {{"CollectiblesScene3", c.threshold}});
    WriteFile(dir / "input.txt", CourseScript(c));
    auto run = RunGame(dir, "--headless --scene 6 --seconds " + std::to_string(c.seconds) + " --build \"" +
                                (dir / "scenes/build.json").string() + "\" --input \"" + (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 6);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGate", "PlayerOne"); }), 1);
    EXPECT_FALSE(run.dump["prefs"].contains("LevelGateOpened"));
    EXPECT_EQ(run.dump["prefs"].value("Goal3Done", 0), 0);
    EXPECT_TRUE(Fields(run.dump, "level_gate", "LevelGate")["refused"].get<bool>());
    EXPECT_FALSE(Fields(run.dump, "level_gate", "LevelGate")["open"].get<bool>());
    EXPECT_FALSE(Enabled(run.dump, "goal_indicator_3", "MeshRenderer"));
    // The notice is up: both of its graphics faded in.
    EXPECT_GT(Fields(run.dump, "hud/notice_panel", "Image")["color"][3].get<double>(), 0.5);
    EXPECT_GT(Fields(run.dump, "hud/notice_text", "Text")["color"][3].get<double>(), 0.5);
}

}  // namespace

namespace {

// Level 3 is laid out by hand: back along it over the bridges that its three collectibles open,
// over the plate that lights the goal's markers, through both checkpoints and the goal, off the
// far end into the fall volume, which puts player one back at the second checkpoint; then a
// quarter turn east into the portal home.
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
    // The goal's markers are lit by the plate before the second checkpoint, on the way to it.
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "MarkerSwitch", "PlayerOne"); }), 1);
    auto entered = [&](const char* volume) {
        return FirstEvent(run, "trigger", [&](const json& e) { return Trigger(e, volume, "PlayerOne"); })["time"];
    };
    EXPECT_LT(entered("MarkerSwitch").get<double>(), entered("LevelGoal").get<double>());
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "FallVolume", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "Portal", "PlayerOneInteract"); }), 1);
    auto saved = SaveFile(dir);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->values.at(1), 3);
    EXPECT_EQ(saved->values.at(10), 1);  // Goal1Done
}

}  // namespace

namespace {

// Level 5 is the props course with a lane along its east wall. Player two joins at once, player
// one pauses and player two resumes; then a quarter turn east to the wall and a quarter turn
// north along it, through a red dye and a throw by each player, the lane's collectibles, the ice
// and its hit strip (once into it and back from the first checkpoint, then jumped), the mud that
// the shooter fires across, the jump pad up to the ledge, whose switch lights the goal's markers,
// the goal and the level gate.
constexpr const char* kLevelFive = R"(# player two joins; player one pauses, player two resumes
0.2 player1 Pause down
0.3 player1 Pause up
0.3 player0 Pause down
0.4 player0 Pause up
1.4 player1 Pause down
1.5 player1 Pause up
# east to the lane's wall
1.5 player0 MoveHorizontal 1
1.75 player0 MoveHorizontal 0
2.0 player0 CameraSnap down
2.6 player0 CameraSnap up
3.0 player0 MoveVertical 1
9.0 player0 MoveVertical 0
# north along it
9.5 player0 MoveHorizontal -1
9.75 player0 MoveHorizontal 0
10.0 player0 CameraSnap down
10.6 player0 CameraSnap up
11.0 player0 MoveVertical 1
# both throw
13.0 player0 Throw down
13.0 player1 Throw down
13.1 player0 Throw up
13.1 player1 Throw up
# over the hit strip after it sent player one back
24.15 player0 Jump down
24.85 player0 Jump up
# the shooter fires across the mud
28.0 button Fire1 down
28.1 button Fire1 up
)";
// Real time runs one second ahead of game time from the pause on.
constexpr double kPaused = 1.0;
const json kLevelFivePrefs = {{"CollectiblesScene3", 3}};

TEST(LevelRun, LevelFivesLaneIsPlayedThroughItsGoalBackToTheHub) {
    std::filesystem::path dir;
    auto run = Play("course-5", "--scene 5 --seconds 39", kLevelFive, kLevelFivePrefs, &dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ErrorsIn(run, 5), 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 4);
    EXPECT_EQ(run.dump["prefs"]["CollectiblesScene5"], 13);  // the lane's twelve and the ledge's
    EXPECT_EQ(run.dump["prefs"]["Goal2Done"], 1);
    EXPECT_EQ(run.dump["prefs"]["LevelGateOpened"], 1);
    EXPECT_EQ(run.dump["prefs"]["PlayerTwoJoined"], 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "HitStrip", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) {
                  return e.value("event", "") == "message" && e.value("name", "") == "Respawn";
              }),
              1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
    auto saved = SaveFile(dir);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->values.at(2), 13);
    EXPECT_EQ(saved->values.at(11), 1);  // Goal2Done
}

// The same run stopped just before the level gate.
class LevelFiveLane : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new GameRun(Play("lane-5", "--scene 5 --seconds 34", kLevelFive, kLevelFivePrefs));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static const json& Field(const std::string& id, const std::string& type, const std::string& field) {
        return Fields(run->dump, id, type)[field];
    }
    static bool Enabled(const std::string& id, const std::string& type) {
        if (const json* o = FindObject(run->dump, id))
            for (auto& c : (*o)["components"])
                if (c["type"] == type) return c.value("enabled", false);
        ADD_FAILURE() << "no " << type << " on " << id;
        return false;
    }
    static std::vector<json> Events(const std::function<bool(const json&)>& match) {
        std::vector<json> out;
        for (auto& e : run->trace)
            if (match(e)) out.push_back(e);
        return out;
    }
    // Events of one type whose `key` is `value`.
    static std::vector<json> Events(const std::string& type, const std::string& key, const std::string& value) {
        return Events([&](const json& e) { return e.value("event", "") == type && e.value(key, "") == value; });
    }
    static double EnteredAt(const std::string& volume) {
        for (auto& e : run->trace)
            if (Trigger(e, volume, "PlayerOne")) return e["time"];
        ADD_FAILURE() << "player one never entered " << volume;
        return -1;
    }
    static GameRun* run;
};
GameRun* LevelFiveLane::run = nullptr;

TEST_F(LevelFiveLane, PlayerTwoJoinsOnItsPauseAndItsArrowShowsWhereItWaits) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    EXPECT_EQ(Errors(*run), 0) << run->output;
    EXPECT_TRUE(Field("player_two", "PlayerTwoRespawn", "joined").get<bool>());
    EXPECT_NEAR(Field("player_two", "PlayerTwoRespawn", "joinTime").get<double>(), 0.2, 1e-3);
    EXPECT_TRUE(Enabled("player_two_join", "PlayerTwoJoinBehaviour"));
    // Brought from its dais to player one's side 1.3 s after the join.
    auto arrival = Events("clip_play", "source", "PlayerTwoArrivalSound");
    ASSERT_EQ(arrival.size(), 1u);
    EXPECT_NEAR(arrival[0]["time"].get<double>(), 1.5, 0.02);
    // Player one has run far up the lane since: the arrow stands at the screen's edge.
    EXPECT_TRUE(Field("hud", "SecondPlayerIndicator", "found").get<bool>());
    const json* arrow = FindObject(run->dump, "player_two_arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE((*arrow)["active"].get<bool>());
}

TEST_F(LevelFiveLane, PlayerOnePausesAndJoinedPlayerTwoResumes) {
    std::vector<std::pair<double, double>> scales;  // real time, value
    for (auto& e : run->trace)
        if (e.value("event", "") == "timescale")
            scales.emplace_back(e["realtime"].get<double>(), e["value"].get<double>());
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_NEAR(scales[0].first, 0.4, 0.02);  // player one's release
    EXPECT_EQ(scales[0].second, 0.0);
    EXPECT_NEAR(scales[1].first, 1.4, 0.02);  // player two's press
    EXPECT_EQ(scales[1].second, 1.0);
    std::vector<std::string> notices;
    for (auto& e : Events("message", "target", "CollectibleHud"))
        if (e["name"] == "PauseGame" || e["name"] == "ResumeGame") notices.push_back(e["name"]);
    EXPECT_EQ(notices, (std::vector<std::string>{"PauseGame", "ResumeGame"}));
    EXPECT_NEAR(run->dump["time"].get<double>(), 34.0 - kPaused, 0.05);
    EXPECT_TRUE(Enabled("main_camera", "PauseMenu"));
    EXPECT_FALSE(Enabled("main_camera", "PauseMenuAnimated"));
    EXPECT_FALSE(Field("hud", "PauseMessageReceiver", "paused").get<bool>());
}

TEST_F(LevelFiveLane, BothPlayersThrowAndTheShooterFiresAcrossTheMud) {
    // Dyed red, player one throws the small ball; player two throws without a ball.
    EXPECT_EQ(Field("player_one_body", "MeshRenderer", "materials")[0], "player_red");
    EXPECT_FLOAT_EQ(Field("player_one", "PlayerThrowAction", "projectileLifetime").get<float>(), 1.0f);
    for (const char* player : {"player_one", "player_two"}) {
        SCOPED_TRACE(player);
        EXPECT_GT(Field(player, "PlayerThrowAction", "throwStateLength").get<double>(), 0.0);  // the blend ran
        EXPECT_FALSE(Field(player, "PlayerThrowAction", "busy").get<bool>());
    }
    // The shooter wears green, row C: speed 11 and 2 s. Fired with player one in the mud.
    EXPECT_EQ(Field("lane_shooter", "ProjectileShooter", "speed"), 11);
    EXPECT_FLOAT_EQ(Field("lane_shooter", "ProjectileShooter", "lifetime").get<float>(), 2.0f);
    auto shot = Events("state", "object", "ProjectileShooter");
    ASSERT_FALSE(shot.empty());
    const double fired = shot[0]["time"];
    EXPECT_GT(fired, EnteredAt("LaneMud"));
    EXPECT_NEAR(fired, 28.0 - kPaused, 0.02);
}

TEST_F(LevelFiveLane, TheIceTheMudAndThePadLeaveTheirExitValuesOnPlayerOne) {
    EXPECT_LT(EnteredAt("LaneSlippery"), EnteredAt("HitStrip"));
    EXPECT_LT(EnteredAt("LaneMud"), EnteredAt("JumpPad"));
    const json& move = Fields(run->dump, "player_one", "PlayerMoveController");
    const struct {
        const char* field;
        double value;
    } exits[] = {
        {"speedSmoothing", 9.0},          {"walkSpeed", 4.0},
        {"trotSpeed", 5.0},               {"runSpeed", 8.0},
        {"walkAnimationSpeedLimit", 1.5}, {"trotAnimationSpeedLimit", 1.0},
        {"runAnimationSpeedLimit", 2.0},  {"gravity", 40.0},
    };
    for (const auto& x : exits) EXPECT_FLOAT_EQ(move[x.field].get<float>(), x.value) << x.field;
    // The mud's whoosh on the way in and out.
    EXPECT_EQ(Events("clip_play", "source", "ZoneSound").size(), 2u);
}

TEST_F(LevelFiveLane, TheHitStripSendsPlayerOneBackToTheFirstCheckpointAfterItsDrift) {
    auto spawn = Events("message", "name", "Spawn");
    auto respawn = Events("message", "name", "Respawn");
    ASSERT_EQ(spawn.size(), 1u);
    ASSERT_EQ(respawn.size(), 1u);
    EXPECT_NEAR(spawn[0]["time"].get<double>(), EnteredAt("HitStrip"), 1e-6);
    EXPECT_NEAR(respawn[0]["time"].get<double>() - spawn[0]["time"].get<double>(), 1.0, 0.02);
    // Put back at the first checkpoint, whose trigger holds its spawn point.
    int checkpoints = 0;
    for (auto& e : run->trace)
        checkpoints += Trigger(e, "Checkpoint", "PlayerOne") &&
                       std::abs(e["time"].get<double>() - respawn[0]["time"].get<double>()) < 0.05;
    EXPECT_EQ(checkpoints, 1);
    EXPECT_FALSE(Field("player_one", "HitRespawnSequence", "active").get<bool>());
    EXPECT_FALSE(Enabled("player_one_flash", "MeshRenderer"));
    EXPECT_FALSE(Enabled("hit_overlay", "MeshRenderer"));
}

TEST_F(LevelFiveLane, ThePadLiftsPlayerOneOntoTheLedgeWhoseSwitchLightsTheGoal) {
    EXPECT_EQ(FindObject(run->dump, "ledge_pickup"), nullptr);  // picked up on the ledge
    const double lit = EnteredAt("MarkerSwitch");
    EXPECT_GT(lit, EnteredAt("JumpPad"));
    EXPECT_LT(lit, EnteredAt("LevelGoal"));
    for (const char* id : {"goal_indicator_1", "goal_indicator_2", "goal_indicator_3"})
        EXPECT_TRUE(Enabled(id, "MeshRenderer")) << id;
    EXPECT_FALSE(Enabled("marker_switch", "BoxCollider"));  // used up once player one walked on
    EXPECT_EQ(run->dump["prefs"]["Goal2Done"], 1);
}

// Player one placed at the lane's west side, past the pad: the goal does not count and the gate
// refuses with its notice.
TEST(LevelRun, LevelFivesGateRefusesUntilTheLedgeSwitchLitTheMarkers) {
    auto dir = ScratchDir("lane-5-refused");
    const std::filesystem::path from = std::filesystem::path(SOURCE_DIR) / "scenes";
    const std::filesystem::path to = dir / "b";
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    std::filesystem::copy(from / "prefabs", to / "prefabs", std::filesystem::copy_options::recursive);
    json scene = json::parse(std::ifstream(from / "05_level_05.json"));
    for (auto& o : scene["objects"])
        if (o["id"] == "player_one") o["position"] = {11, 0, 46};
    WriteFile(to / "05_level_05.json", scene.dump());

    auto run = Play("lane-5-refused-run", "--scene 5 --seconds 8 --build \"" + (to / "build.json").string() + "\"",
                    "0.2 player0 MoveVertical 1\n", kLevelFivePrefs);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGoal", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "LevelGate", "PlayerOne"); }), 1);
    EXPECT_EQ(Count(run, [](const json& e) { return Trigger(e, "JumpPad", "PlayerOne"); }), 0);
    EXPECT_EQ(run.dump["scene"], 5);
    EXPECT_FALSE(run.dump["prefs"].contains("Goal2Done") && run.dump["prefs"]["Goal2Done"] == 1);
    const json& gate = Fields(run.dump, "level_gate", "LevelGate");
    EXPECT_TRUE(gate["refused"].get<bool>());
    EXPECT_FALSE(gate["open"].get<bool>());
    EXPECT_GT(gate["fadeSteps"].get<int>(), 0);
    EXPECT_GT(Fields(run.dump, "gate_notice_text", "Text")["color"][3].get<double>(), 0.5);
}

}  // namespace
