// The debug build list's overlay scene played from an input script: down twice to "More",
// into the submenu, log a line, and cancel back out; then a pointer click on the first toggle.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

GameRun Play(const std::string& name, const std::string& script) {
    auto dir = ScratchDir(name);
    WriteFile(dir / "input.txt", script);
    return RunGame(dir, "--headless --seconds 3 --build \"" + std::string(SOURCE_DIR) +
                            "/scenes/debug_build.json\" --input \"" + (dir / "input.txt").string() + "\"");
}

const json* Component(const GameRun& run, const std::string& id, const std::string& type) {
    const json* o = FindObject(run.dump, id);
    if (!o) return nullptr;
    for (auto& c : (*o)["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

TEST(DebugOverlaysRun, TheMenuOpensItsSubmenuLogsALineAndCancelsBack) {
    auto run = Play("debug-menu", R"(1.0 axis MoveVertical -1
1.05 axis MoveVertical 0
1.2 axis MoveVertical -1
1.25 axis MoveVertical 0
1.5 button Submit down
1.55 button Submit up
2.3 button Submit down
2.35 button Submit up
2.6 button Cancel down
2.65 button Cancel up
)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["classState"]["OnScreenLogConsole"]["lines"], json::array({"Menu line 1"}));
    EXPECT_NE(run.output.find("[console] Menu line 1"), std::string::npos);
    const json* menu = Component(run, "menu", "ImguiMenuController");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["fields"]["providers"].size(), 1u);
    EXPECT_EQ((*menu)["fields"]["page"]["itemRect"], json::array({64.0, 36.0, 384.0, 32.0}));
}

TEST(DebugOverlaysRun, APointerClickOnTheFirstToggleSwitchesTheFrameRateOff) {
    // The first item spans y 36..68 from the top of the 720-pixel screen.
    auto run = Play("debug-pointer", "1.0 mouse move 200 670\n1.2 mouse left down\n1.3 mouse left up\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json* fps = Component(run, "fps", "FpsLabel");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ((*fps)["enabled"], false);
}

}  // namespace
