// The shipped title menu played with the pointer alone (screen 1280 x 720, origin bottom left):
// the settings button sits at (640, 300), the language's next and apply buttons at (880, 350)
// and (1030, 350) once the settings are open. The title is shown at about 3 s.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;
using nlohmann::json;

namespace {

bool ActiveInHierarchy(const GameRun& run, const std::string& id) {
    const json* o = FindObject(run.dump, id);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

GameRun Play(const std::string& name, const std::string& script) {
    auto dir = ScratchDir(name);
    WriteFile(dir / "pointer.txt", script);
    return RunGame(dir, "--headless --seconds 7 --system-language English --input \"" + (dir / "pointer.txt").string() + "\"");
}

TEST(TitlePointerRun, ClicksOpenTheSettingsAndApplyTheNextLanguage) {
    auto run = Play("title-pointer", R"(# settings, next language, apply
4.0 mouse move 640 300
4.2 mouse left down
4.3 mouse left up
5.0 mouse move 880 350
5.2 mouse left down
5.3 mouse left up
6.0 mouse move 1030 350
6.2 mouse left down
6.3 mouse left up
)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 1);
    EXPECT_TRUE(ActiveInHierarchy(run, "language_next"));
    EXPECT_EQ(run.dump["prefs"]["Language"], 1);
}

TEST(TitlePointerRun, APressReleasedBesideTheButtonOpensNothing) {
    auto run = Play("title-pointer-miss", R"(4.0 mouse move 640 300
4.2 mouse left down
4.25 mouse move 640 100
4.3 mouse left up
)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(ActiveInHierarchy(run, "language_next"));
    EXPECT_EQ(run.dump["prefs"]["Language"], 0);
}

}  // namespace
