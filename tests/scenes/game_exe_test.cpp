// The executable's contract: options, exit codes, dump and trace.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;

namespace {

// Runs the game headless in a scratch directory for each case and checks the exit code first, then
// the dump, the trace or the printed output. Exit code 0 is a finished run, 1 a file or scene that
// can't be loaded, and 2 a command line that can't be understood. Headless time advances by a
// fixed 1/60 s a frame, which lets the tests turn script times into exact frame numbers, as here,
// where 2 seconds are 120 frames.
TEST(GameExecutable, HeadlessRunFromSceneZeroWritesDumpAndTrace) {
    auto dir = ScratchDir("scene0");
    auto run = RunGame(dir, "--headless --seconds 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.dump["scene"], 0);
    EXPECT_EQ(run.dump["frame"], 120);
    // The tight tolerance holds only because real time is counted from frames in a headless run; a
    // wall clock would miss it.
    EXPECT_NEAR(run.dump["realtime"].get<double>(), 2.0, 1e-9);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front()["event"], "scene");
    EXPECT_EQ(run.trace.front()["index"], 0);
    EXPECT_TRUE(run.dump["objects"].is_array());
    EXPECT_TRUE(run.dump["prefs"].is_object());
}

// Covers an unknown option, a missing value, a value that is no number, a negative frame count, a
// zero time step and an unknown language. Each must also print the usage text.
TEST(GameExecutable, BadOptionsExitWithTwo) {
    auto dir = ScratchDir("badopt");
    for (const char* args : {"--nonsense", "--scene", "--scene x", "--frames -1", "--dt 0",
                             "--system-language Klingon"}) {
        auto run = RunGame(dir, std::string("--headless ") + args, false);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("usage"), std::string::npos) << args;
    }
}

// Without a scene option the run starts in the list's first scene, so the object from a.json must
// appear in the dump with its name, tag and position unchanged.
TEST(GameExecutable, OwnBuildListWithScriptedInputAndDump) {
    auto dir = ScratchDir("own");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json", "b.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": [{"id": "x", "name": "First", "tag": "Player",
        "position": [1, 2, 3], "components": []}]})");
    WriteFile(dir / "b/b.json", R"({"objects": []})");
    WriteFile(dir / "input.txt", "# a comment\n0.1 player0 Jump down\n0.2 player0 Jump up\n");
    // Ten frames last about 0.17 s: the press at 0.1 falls inside the run, the release at 0.2
    // after its end. The script's comment line must not stop the start.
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

// Four starts that must end with 1: an unknown component type, a malformed input line, a build
// list that isn't there and a scene index outside the list. The first two must also say where the
// trouble is.
TEST(GameExecutable, UnloadableFilesExitWithOneAndNameTheItem) {
    auto dir = ScratchDir("bad");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": [{"id": "door", "components": [{"type": "NoSuchThing"}]}]})");
    WriteFile(dir / "input.txt", "0.1 player0 Jump sideways\n");
    auto bad = RunGame(dir, "--headless --frames 1 --build \"" + (dir / "b/build.json").string() + "\"");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("a.json: object 'door', component 'NoSuchThing'"), std::string::npos) << bad.output;

    // No build list is given here, so the bad component above plays no part and the input script
    // alone stops the start. The expected ":1" is the script's line number.
    auto badInput = RunGame(dir, "--headless --frames 1 --input \"" + (dir / "input.txt").string() + "\"");
    EXPECT_EQ(badInput.exitCode, 1);
    EXPECT_NE(badInput.output.find(":1"), std::string::npos) << badInput.output;

    auto missing = RunGame(dir, "--headless --frames 1 --build \"" + (dir / "none/build.json").string() + "\"");
    EXPECT_EQ(missing.exitCode, 1);
    auto noScene = RunGame(dir, "--headless --frames 1 --scene 99");
    EXPECT_EQ(noScene.exitCode, 1);
}

// Both runs use the same scratch directory, whose data folder holds the store. An entry is typed
// in the file, {"int": 5}, but shows in the dump as the bare value 5.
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
    // Only the start of the file name is compared, so whatever follows "prefs.json.damaged" is
    // accepted.
    bool keptAside = false;
    for (auto& f : std::filesystem::directory_iterator(dir / "data"))
        keptAside |= f.path().filename().string().rfind("prefs.json.damaged", 0) == 0;
    EXPECT_TRUE(keptAside);
}

TEST(GameExecutable, DisplayModesFromTheResolutionsOption) {
    auto dir = ScratchDir("modes");
    // Builds a mode as the dump writes it; the comparison is of whole objects, so an extra or
    // missing key fails as well as a wrong number.
    auto mode = [](int w, int h, int hz) { return nlohmann::json{{"width", w}, {"height", h}, {"refreshRate", hz}}; };
    auto plain = RunGame(dir, "--headless --frames 1");
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_EQ(plain.dump["screen"]["resolutions"],
              nlohmann::json::array({mode(800, 600, 60), mode(1024, 768, 60), mode(1280, 720, 60),
                                     mode(1600, 900, 60), mode(1920, 1080, 60)}));
    EXPECT_EQ(plain.dump["screen"]["currentResolution"], mode(1280, 720, 60));

    // 1280x720 is listed at two refresh rates and both must stay, in the order given. The screen
    // is 1280 wide even though 640x480 comes first, so the first entry isn't simply taken.
    auto given = RunGame(dir, "--headless --frames 1 --resolutions 640x480@60,1280x720@50,1280x720@144");
    ASSERT_EQ(given.exitCode, 0) << given.output;
    EXPECT_EQ(given.dump["screen"]["resolutions"],
              nlohmann::json::array({mode(640, 480, 60), mode(1280, 720, 50), mode(1280, 720, 144)}));
    EXPECT_EQ(given.dump["screen"]["width"], 1280);
    EXPECT_EQ(given.dump["screen"]["qualityName"], "High");

    // In turn: no refresh rate, an empty entry between two commas, letters for numbers, and a zero
    // size. One bad entry rejects the whole option, and the message quotes the full value as
    // typed.
    for (const char* bad : {"1280x720", "1280x720@60,,800x600@60", "axb@c", "0x0@60"}) {
        auto run = RunGame(dir, std::string("--headless --frames 1 --resolutions \"") + bad + "\"", false);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.output.find(std::string("--resolutions '") + bad + "'"), std::string::npos) << run.output;
    }
    auto missing = RunGame(dir, "--headless --resolutions", false);
    EXPECT_EQ(missing.exitCode, 2);
}

// A click needs both press and release on the button. The button covers x 490 to 790 and y 320 to
// 400, so the pointer at 700, 380 is inside it; at 10, 10 it is far outside.
TEST(GameExecutable, AScriptedPointerClicksAMenuButton) {
    auto dir = ScratchDir("pointer");
    WriteFile(dir / "b/build.json", R"({"scenes": ["menu.json", "next.json"]})");
    // A 300 x 80 button in the middle of the 1280 x 720 screen that loads scene 1.
    WriteFile(dir / "b/menu.json", R"({"objects": [
        {"id": "events", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"id": "loader", "components": [{"type": "SceneIndexLoader", "targetScene": 1}]},
        {"id": "canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
        {"id": "play", "parent": "canvas", "components": [{"type": "RectTransform", "sizeDelta": [300, 80]},
            {"type": "Image"},
            {"type": "Button", "onClick": [{"ref": "loader", "component": "SceneIndexLoader", "call": "LoadConfiguredScene"}]}]}]})");
    WriteFile(dir / "b/next.json", R"({"objects": []})");
    const std::string build = " --build \"" + (dir / "b/build.json").string() + "\"";
    // Each call overwrites the same input.txt before starting the game, so the runs share the
    // build list but not their scripts.
    auto play = [&](const std::string& script) {
        WriteFile(dir / "input.txt", script);
        return RunGame(dir, "--headless --frames 40" + build + " --input \"" + (dir / "input.txt").string() + "\"");
    };

    auto clicked = play("0.1 mouse move 700 380\n0.2 mouse left down\n0.3 mouse left up\n");
    ASSERT_EQ(clicked.exitCode, 0) << clicked.output;
    EXPECT_EQ(clicked.dump["scene"], 1);
    auto switched = FirstEvent(clicked, "scene", [](const nlohmann::json& e) { return e["index"] == 1; });
    ASSERT_TRUE(switched.is_object());
    // The release at 0.3 s is frame 0.3 * 60 = 18.
    EXPECT_EQ(switched["frame"], 18) << switched;  // released on frame 18; the switch opens frame 19

    // Pressed inside, then moved away on frame 15, before the release on frame 18: no click, so
    // the menu scene stays loaded.
    auto releasedOutside = play("0.1 mouse move 700 380\n0.2 mouse left down\n0.25 mouse move 10 10\n"
                                "0.3 mouse left up\n");
    ASSERT_EQ(releasedOutside.exitCode, 0) << releasedOutside.output;
    EXPECT_EQ(releasedOutside.dump["scene"], 0);

    auto malformed = play("0.1 mouse move 700 380\n0.2 mouse left\n");
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_NE(malformed.output.find("input.txt:2: "), std::string::npos) << malformed.output;
}

// A switched-off light is still listed, with its enabled flag false, and a camera without effects
// shows an empty array rather than a missing key. The main camera is given by its object's name,
// not its id "cam".
TEST(GameExecutable, TheDumpShowsCamerasAndLightsOfTheLastFrame) {
    auto dir = ScratchDir("render");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": [
        {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"id": "sun", "name": "Sun", "rotation": [50, 0, 0], "components": [
          {"type": "Light", "lightType": "Directional", "intensity": 0.5, "enabled": false}]}]})");
    auto run = RunGame(dir, "--headless --frames 3 --build \"" + (dir / "b/build.json").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto& render = run.dump["render"];
    EXPECT_EQ(render["frame"], 3);
    EXPECT_EQ(render["mainCamera"], "Main Camera");
    // The sizes are asserted before indexing, so an empty list ends the test here instead of
    // reading an element that isn't there.
    ASSERT_EQ(render["cameras"].size(), 1u);
    EXPECT_EQ(render["cameras"][0]["effects"], nlohmann::json::array());
    ASSERT_EQ(render["lights"].size(), 1u);
    EXPECT_EQ(render["lights"][0]["type"], "Directional");
    EXPECT_EQ(render["lights"][0]["intensity"], 0.5);
    EXPECT_EQ(render["lights"][0]["enabled"], false);
}

}  // namespace
