// Every level scene with a counter, played from an input script: player one walks through the
// scene's row of collectibles, which count into the scene's own counter key (scene 14 into scene
// 13's) and show on its HUD counter.
#include <gtest/gtest.h>

#include "common/progress_keys.h"
#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

int Errors(const GameRun& run) {
    int n = 0;
    for (auto& e : run.trace) n += e.value("event", "") == "log" && e.value("level", "") == "error";
    return n;
}

const json* ComponentOf(const json& dump, const std::string& id, const std::string& type) {
    if (const json* o = FindObject(dump, id))
        for (auto& c : (*o)["components"])
            if (c["type"] == type) return &c;
    return nullptr;
}

TEST(LevelCounters, EachLevelsRowCountsIntoItsOwnKey) {
    const struct {
        int scene;
        const char* key;
    } cases[] = {{5, game::PrefCollectiblesScene5},   {6, game::PrefCollectiblesScene6},
                 {7, game::PrefCollectiblesScene7},   {8, game::PrefCollectiblesScene8},
                 {9, game::PrefCollectiblesScene9},   {12, game::PrefCollectiblesScene12},
                 {13, game::PrefCollectiblesScene13}, {14, game::PrefCollectiblesScene13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        auto dir = ScratchDir("counters-" + std::to_string(c.scene));
        WriteFile(dir / "input.txt", "0.2 player0 MoveVertical 1\n");
        auto run = RunGame(dir, "--headless --scene " + std::to_string(c.scene) + " --build \"" + SourceScenes() +
                                    "\" --input \"" + (dir / "input.txt").string() + "\" --frames 420");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Errors(run), 0) << run.output;
        // Each pickup plays one of the level's pickup sounds; the courses differ in how many
        // lie on the first seven seconds of the way.
        int picked = 0;
        for (auto& e : run.trace)
            picked += e.value("event", "") == "clip_play" && e.value("source", "").rfind("PickupSound", 0) == 0;
        EXPECT_GE(picked, 4);
        for (const char* key : game::CollectibleCounterKeys)
            EXPECT_EQ(run.dump["prefs"].value(key, 0), std::string(key) == c.key ? picked : 0) << key;
        for (const char* id : {"pickup_1", "pickup_2", "pickup_3", "pickup_4"}) EXPECT_EQ(FindObject(run.dump, id), nullptr) << id;
        const json* counter = ComponentOf(run.dump, "hud", "CollectibleCounter");
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ((*counter)["fields"]["total"], picked);
        const json* text = ComponentOf(run.dump, "hud/text", "Text");  // the placed HUD's
        if (!text) text = ComponentOf(run.dump, "hud_text", "Text");      // a hand-made one
        ASSERT_NE(text, nullptr);
        EXPECT_EQ((*text)["fields"]["text"], std::to_string(picked));
    }
}

}  // namespace
