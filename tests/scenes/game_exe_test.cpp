// The executable's contract: options, exit codes, dump and trace.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;

namespace {

TEST(GameExecutable, HeadlessRunFromSceneZeroWritesDumpAndTrace) {
    auto dir = ScratchDir("scene0");
    auto run = RunGame(dir, "--headless --seconds 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 0);
    EXPECT_EQ(run.dump["frame"], 120);
    EXPECT_NEAR(run.dump["realtime"].get<double>(), 2.0, 1e-9);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front()["event"], "scene");
    EXPECT_EQ(run.trace.front()["index"], 0);
    EXPECT_TRUE(run.dump["objects"].is_array());
    EXPECT_TRUE(run.dump["prefs"].is_object());
}

TEST(GameExecutable, BadOptionsExitWithTwo) {
    auto dir = ScratchDir("badopt");
    for (const char* args : {"--nonsense", "--scene", "--scene x", "--frames -1", "--dt 0",
                             "--system-language Klingon"}) {
        auto run = RunGame(dir, std::string("--headless ") + args, false);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage"), std::string::npos) << args;
    }
}

TEST(GameExecutable, OwnBuildListWithScriptedInputAndDump) {
    auto dir = ScratchDir("own");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json", "b.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": [{"id": "x", "name": "First", "tag": "Player",
        "position": [1, 2, 3], "components": []}]})");
    WriteFile(dir / "b/b.json", R"({"objects": []})");
    WriteFile(dir / "input.txt", "# a comment\n0.1 player0 Jump down\n0.2 player0 Jump up\n");
    auto run = RunGame(dir, "--headless --frames 10 --build \"" + (dir / "b/build.json").string() +
                                "\" --input \"" + (dir / "input.txt").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto* x = FindObject(run.dump, "x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ((*x)["name"], "First");
    EXPECT_EQ((*x)["tag"], "Player");
    EXPECT_EQ((*x)["position"], nlohmann::json::array({1.0, 2.0, 3.0}));
    EXPECT_EQ(run.dump["frame"], 10);
}

TEST(GameExecutable, UnloadableFilesExitWithOneAndNameTheItem) {
    auto dir = ScratchDir("bad");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": [{"id": "door", "components": [{"type": "NoSuchThing"}]}]})");
    WriteFile(dir / "input.txt", "0.1 player0 Jump sideways\n");
    auto bad = RunGame(dir, "--headless --frames 1 --build \"" + (dir / "b/build.json").string() + "\"");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("a.json: object 'door', component 'NoSuchThing'"), std::string::npos) << bad.output;

    auto badInput = RunGame(dir, "--headless --frames 1 --input \"" + (dir / "input.txt").string() + "\"");
    EXPECT_EQ(badInput.exitCode, 1);
    EXPECT_NE(badInput.output.find(":1"), std::string::npos) << badInput.output;

    auto missing = RunGame(dir, "--headless --frames 1 --build \"" + (dir / "none/build.json").string() + "\"");
    EXPECT_EQ(missing.exitCode, 1);
    auto noScene = RunGame(dir, "--headless --frames 1 --scene 99");
    EXPECT_EQ(noScene.exitCode, 1);
}

TEST(GameExecutable, PreferencesPersistInTheDataDirectory) {
    auto dir = ScratchDir("prefs");
    WriteFile(dir / "data/prefs.json",
              R"({"format": "engine-prefs", "version": 1, "entries": {"Kept": {"int": 5}}})");
    auto run = RunGame(dir, "--headless --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["prefs"]["Kept"], 5);
    // A damaged store is set aside and the game starts anyway.
    WriteFile(dir / "data/prefs.json", "garbage");
    auto damaged = RunGame(dir, "--headless --frames 2");
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    bool keptAside = false;
    for (auto& f : std::filesystem::directory_iterator(dir / "data"))
        keptAside |= f.path().filename().string().rfind("prefs.json.damaged", 0) == 0;
    EXPECT_TRUE(keptAside);
}

}  // namespace
