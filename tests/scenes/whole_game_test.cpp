// The game played from its first frame: boot, the title menu's start, the new game, the hub,
// level 5 and back to the hub; then a restart that continues in the hub with the progress,
// the save file and the settings of the first run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

std::vector<int> Scenes(const GameRun& run) {
    std::vector<int> out;
    for (auto& e : run.trace)
        if (e.value("event", "") == "scene") out.push_back(e["index"]);
    return out;
}

const json* Object(const GameRun& run, const std::string& id) { return FindObject(run.dump, id); }

// Times are those of the shipped scenes: the title at 3 s, the hub at 6.13 s after the start
// from the menu, level 5 at 19.72 s.
constexpr const char* kScript = R"(# the title menu's start (its default selection)
4.0 player0 Jump down
4.05 player0 Jump up
# the hub: up the avenue to level 5's branch, a quarter turn west, over the bridge
6.65 player0 MoveVertical 1
11.125 player0 MoveVertical 0
11.625 player0 MoveHorizontal -1
11.875 player0 MoveHorizontal 0
12.125 player0 CameraSnap down
12.725 player0 CameraSnap up
13.125 player0 MoveVertical 1
# level 5 (from 19.717): player two joins, a pause; east to the lane, north along it, the hit
# strip once, then jumped, the shooter, the pad and the ledge
19.70 player0 MoveVertical 0
19.917 player1 Pause down
20.017 player1 Pause up
20.017 player0 Pause down
20.117 player0 Pause up
21.117 player1 Pause down
21.217 player1 Pause up
21.217 player0 MoveHorizontal 1
21.467 player0 MoveHorizontal 0
21.717 player0 CameraSnap down
22.317 player0 CameraSnap up
22.717 player0 MoveVertical 1
28.717 player0 MoveVertical 0
29.217 player0 MoveHorizontal -1
29.467 player0 MoveHorizontal 0
29.717 player0 CameraSnap down
30.317 player0 CameraSnap up
30.717 player0 MoveVertical 1
32.717 player0 Throw down
32.717 player1 Throw down
32.817 player0 Throw up
32.817 player1 Throw up
43.867 player0 Jump down
44.567 player0 Jump up
47.717 button Fire1 down
47.817 button Fire1 up
)";

TEST(WholeGame, FromBootThroughTheTitleAndHubIntoALevelAndBackAndAgainAfterARestart) {
    auto dir = ScratchDir("whole-game");
    // Level 3's collectibles from an earlier session; the game itself not started yet.
    WriteFile(dir / "data/prefs.json",
              R"({"format": "engine-prefs", "version": 1, "entries": {"CollectiblesScene3": {"int": 3}}})");
    WriteFile(dir / "input.txt", kScript);
    auto run = RunGame(dir, "--headless --seconds 60 --system-language German --input \"" +
                                (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), 0) << run.output;
    EXPECT_EQ(Scenes(run), (std::vector<int>{0, 1, 2, 4, 5, 4}));
    const json& prefs = run.dump["prefs"];
    EXPECT_EQ(prefs["GameStarted"], 1);
    EXPECT_EQ(prefs["CollectiblesScene3"], 3);
    EXPECT_EQ(prefs["CollectiblesScene5"], 13);
    EXPECT_EQ(prefs["Goal2Done"], 1);
    EXPECT_EQ(prefs["LevelGateOpened"], 1);
    // Back in the hub, the counter shows the total.
    const json* hudText = Object(run, "hud/text");
    ASSERT_NE(hudText, nullptr);
    for (auto& c : (*hudText)["components"])
        if (c["type"] == "Text") {
            EXPECT_EQ(c["fields"]["text"], "16");
        }

    // The level gate's fade to black mirrored the store into the save file.
    std::ifstream in(dir / "data/progress.sav", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto saved = game::SaveSystem::Decode(bytes.str());
    ASSERT_EQ(saved.status, game::SaveSystem::DecodeStatus::Ok);
    EXPECT_EQ(saved.record.values, (std::array<std::int32_t, 15>{1, 3, 13, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    const int language = prefs["Language"];
    EXPECT_NE(language, 0);  // German, chosen on the first run

    // A restart, told another system language: a start button on the title continues the
    // started game in the hub, with the same progress, the first run's language and the hub
    // opened further.
    WriteFile(dir / "again.txt", "4.0 player0 Throw down\n4.1 player0 Throw up\n");
    auto again = RunGame(dir, "--headless --seconds 7 --system-language English --input \"" +
                                  (dir / "again.txt").string() + "\"");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Errors(again), 0) << again.output;
    EXPECT_EQ(again.dump["scene"], 4);
    for (const char* key : {"GameStarted", "CollectiblesScene3", "CollectiblesScene5", "Goal2Done", "LevelGateOpened",
                            "Language", "FirstRunDone", "Quality", "Resolution"})
        EXPECT_EQ(again.dump["prefs"][key], prefs[key]) << key;
    auto enabled = [&](const std::string& id, const std::string& type) {
        const json* o = FindObject(again.dump, id);
        if (!o) return false;
        for (auto& c : (*o)["components"])
            if (c["type"] == type) return c.value("enabled", false);
        return false;
    };
    EXPECT_TRUE(enabled("bridge_06", "BoxCollider"));   // a gate above 8
    EXPECT_TRUE(enabled("bridge_07", "BoxCollider"));   // a lock at 15, just reached
    EXPECT_FALSE(enabled("bridge_08", "BoxCollider"));  // a gate above 21
    const json* trophy = FindObject(again.dump, "trophy_2");
    ASSERT_NE(trophy, nullptr);
    EXPECT_TRUE((*trophy)["active"].get<bool>());  // level 5's goal, kept in the store
}

}  // namespace

namespace {

// Collectibles picked up after the last fade to black, then the window closed: the store keeps
// them at exit, and continuing from the title keeps them and writes them to the save file.
TEST(WholeGame, PickupsAfterTheLastFadeSurviveAQuitAndTheContinue) {
    auto dir = ScratchDir("quit-mid-level");
    WriteFile(dir / "data/prefs.json", R"({"format": "engine-prefs", "version": 1, "entries": {
        "GameStarted": {"int": 1}, "CollectiblesScene3": {"int": 9}}})");
    WriteFile(dir / "walk.txt", "0.5 player0 MoveVertical 1\n");
    auto level = RunGame(dir, "--headless --scene 6 --seconds 3.5 --input \"" + (dir / "walk.txt").string() + "\"");
    ASSERT_EQ(level.exitCode, 0) << level.output;
    const int picked = level.dump["prefs"]["CollectiblesScene6"];
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "data/progress.sav"));  // no fade to black yet

    WriteFile(dir / "start.txt", "4.0 player0 Throw down\n4.1 player0 Throw up\n");
    auto again = RunGame(dir, "--headless --seconds 7 --input \"" + (dir / "start.txt").string() + "\"");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.dump["scene"], 4);
    EXPECT_EQ(again.dump["prefs"]["CollectiblesScene6"], picked);
    std::ifstream in(dir / "data/progress.sav", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto saved = game::SaveSystem::Decode(bytes.str());
    ASSERT_EQ(saved.status, game::SaveSystem::DecodeStatus::Ok);
    EXPECT_EQ(saved.record.values.at(3), picked);  // CollectiblesScene6
    EXPECT_EQ(saved.record.values.at(1), 9);
}

}  // namespace
