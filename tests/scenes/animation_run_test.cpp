// Clip curves seen from outside: what a headless run's dump and trace show, and a
// bad clip in the asset file stopping the start.
#include <gtest/gtest.h>

#include "tests/scenes/run_game.h"

using namespace scenes_test;

namespace {

// Plays two animation clips through the game executable and reads the outcome from its dump and
// trace, then checks that a clip with misordered keys ends the start with exit code 1. These
// assets serve the first test: the one-second opening clip raises Panel and turns it green, and
// the open clip has a single key that switches Panel off. As the open clip has no position curve,
// the height seen while it plays is what the opening clip left behind.
const char* kAssets = R"({"assets": {
    "door_opening": {"type": "AnimationClip", "wrapMode": "Once", "curves": [
        {"path": "Panel", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 3, 0]}]},
        {"path": "Panel", "property": "renderer.material.color", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [0, 1, 0]}]}]},
    "door_open": {"type": "AnimationClip", "wrapMode": "Loop", "curves": [
        {"path": "Panel", "property": "active", "keys": [{"time": 0, "value": false}]}]},
    "panel_mat": {"type": "Material", "color": [1, 1, 1, 1]}}})";

TEST(AnimationRun, ACurveDrivenDoorShowsInTheDumpAndItsStatesInTheTrace) {
    auto dir = ScratchDir("door");
    WriteFile(dir / "b/build.json", R"({"scenes": ["door.json"]})");
    WriteFile(dir / "b/assets.json", kAssets);
    WriteFile(dir / "b/door.json", R"({"objects": [
        {"id": "door", "name": "Door", "components": [{"type": "Animator", "layers": [{"states": [
            {"name": "Opening", "clip": "door_opening", "transitions": [{"to": "Open", "exitTime": 1}]},
            {"name": "Open", "clip": "door_open"}]}]}]},
        {"id": "panel", "name": "Panel", "parent": "door", "position": [0, 0, 0],
         "components": [{"type": "MeshRenderer", "materials": ["panel_mat"]}]}]})");
    const std::string build = " --build \"" + (dir / "b/build.json").string() + "\"";

    auto half = RunGame(dir, "--headless --frames 30" + build);
    ASSERT_EQ(half.exitCode, 0) << half.output;
    auto* panel = FindObject(half.dump, "panel");
    ASSERT_NE(panel, nullptr);
    // Thirty frames of 1/60 s are 0.5 s, halfway between the keys: height 1.5 of 3, and red down
    // from 1 to 0.5.
    EXPECT_NEAR((*panel)["position"][1].get<double>(), 1.5, 1e-3);
    EXPECT_NEAR((*panel)["components"][0]["materialColors"][0][0].get<double>(), 0.5, 1e-3);

    // Seventy frames are about 1.17 s, past the exit at 1 s, so the Open state has taken over.
    auto done = RunGame(dir, "--headless --frames 70" + build);
    ASSERT_EQ(done.exitCode, 0) << done.output;
    panel = FindObject(done.dump, "panel");
    ASSERT_NE(panel, nullptr);
    // Compared exactly, because the last key's value must be reached and held, not merely
    // approached.
    EXPECT_EQ((*panel)["position"][1], 3.0);
    EXPECT_EQ((*panel)["active"], false) << "the open state's clip hides the panel";
    EXPECT_FALSE(FirstEvent(done, "state", [](const nlohmann::json& e) { return e["state"] == "Open"; }).is_null());
}

// The scene is empty, so the clip is rejected on loading although no object plays it. Curves and
// keys are counted from 0 in the message: key 1 is the second one, whose time 0.5 follows 1.
TEST(AnimationRun, ABadClipStopsTheStartNamingTheFileClipAndKey) {
    auto dir = ScratchDir("badclip");
    WriteFile(dir / "b/build.json", R"({"scenes": ["a.json"]})");
    WriteFile(dir / "b/a.json", R"({"objects": []})");
    WriteFile(dir / "b/assets.json", R"({"assets": {"door_opening": {"type": "AnimationClip", "curves": [
        {"path": "Panel", "property": "localPosition", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 3, 0]}]}]}}})");
    auto run = RunGame(dir, "--headless --frames 1 --build \"" + (dir / "b/build.json").string() + "\"");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("assets.json: asset 'door_opening': curve 0 ('Panel' localPosition): key 1: time 0.5 "
                              "is not after the previous key's 1.0"),
              std::string::npos)
        << run.output;
}

}  // namespace
