// Clip curves played by the legacy Animation: objects moved by path, wrap modes,
// switches and colours, what the dump shows, and bad clip data.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace {

// The tests run the engine by a fixed step and compare object state with values worked out by
// hand, so a frame count stands for a clip time: 30 frames are 0.5 s and 75 frames are 1.25 s.
// Another step size would shift the expected values in the tests below.
constexpr double kStep = 1.0 / 60.0;

void Frames(int n) { Runtime::Get().RunFrames(n, kStep); }

// A slide of x from 0 to 1 over one second, in each wrap mode.
std::string Slide(const char* wrap) {
    // The mode is spliced in between JSON quotes without escaping, so it must be a bare wrap mode
    // name. The result is one clip object without a name; SetUp supplies the asset name and the
    // commas around it.
    return std::string(R"({"type": "AnimationClip", "wrapMode": ")") + wrap + R"(", "curves": [
        {"property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}]})";
}

// SetUp loads the clips first and a test then spawns the objects that play them, because a
// component refers to its clip by asset name.
class ClipCurvesTest : public ::testing::Test {
protected:
    // The wrap mode test also calls this again for each of its cases. The blink clip states no
    // length, so its 1 s comes from the colour and scale curves; its switch curves have their last
    // keys at 0.5 s and 0.75 s and hold that value until the loop. The first colour key leaves
    // alpha out, which reads as 1.
    void SetUp() override {
        engine::testing::FreshRun();
        std::string error;
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
            "door_open": {"type": "AnimationClip", "wrapMode": "Once", "curves": [
                {"path": "Frame/Panel", "property": "localPosition",
                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 3, 0]}]},
                {"path": "Frame/Panel", "property": "localEulerAngles",
                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}]},
            "lamp_mat": {"type": "Material", "color": [1, 1, 1, 1]},
            "blink": {"type": "AnimationClip", "wrapMode": "Loop", "curves": [
                {"path": "Lamp", "property": "renderer.enabled",
                 "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
                {"path": "Lamp", "property": "renderer.material.color",
                 "keys": [{"time": 0, "value": [1, 0, 0]}, {"time": 1, "value": [0, 0, 1, 0.5]}]},
                {"path": "Flag", "property": "active",
                 "keys": [{"time": 0, "value": true}, {"time": 0.25, "value": false}, {"time": 0.75, "value": true}]},
                {"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 1, 1]}]}]},
            "slide_once": )" + Slide("Once") + R"(,
            "slide_loop": )" + Slide("Loop") + R"(,
            "slide_pingpong": )" + Slide("PingPong") + R"(,
            "slide_clamp": )" + Slide("ClampForever") + "}}"),
                                                       "assets.json", error))
            << error;
    }

    // The argument is the inside of the objects array: objects separated by commas, without the
    // brackets. ASSERT_TRUE returns from this helper only, so after a failed spawn the calling
    // test still runs on.
    static void Spawn(const std::string& objects) {
        std::string error;
        ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [)" + objects + "]}", error)) << error;
    }
};

TEST_F(ClipCurvesTest, ADoorClipMovesAndTurnsItsPanelByPath) {
    // Two objects are named Panel: the one under Frame that the clip's path names, and one
    // directly under Door that must stay at (9, 9, 9). Frame stands at x = 5 so that the panel's
    // local and world positions differ.
    Spawn(R"({"id": "door", "name": "Door", "components": [
                 {"type": "Animation", "clip": "door_open", "playAutomatically": false}]},
             {"id": "frame", "name": "Frame", "parent": "door", "position": [5, 0, 0]},
             {"id": "panel", "name": "Panel", "parent": "frame", "position": [0, 0, 0]},
             {"id": "other", "name": "Panel", "parent": "door", "position": [9, 9, 9]})");
    Transform& panel = GameObject::Find("Door")->transform().Find("Frame/Panel")->gameObject().transform();
    Ref<Animation> anim = GameObject::Find("Door")->GetComponent<Animation>();
    Frames(5);
    EXPECT_EQ(panel.localPosition(), Vector3(0, 0, 0)) << "nothing moves before the clip plays";
    ASSERT_TRUE(anim->Play());
    // 30 frames are 0.5 s, halfway between the keys, so y is 3 * 0.5 = 1.5 and the turn is 90 *
    // 0.5 = 45 degrees.
    Frames(30);
    EXPECT_NEAR(panel.localPosition().y, 1.5f, 1e-4);
    EXPECT_NEAR(panel.localEulerAngles().y, 45.0f, 1e-3);
    EXPECT_NEAR(panel.position().x, 5.0f, 1e-5) << "the curve is local to the panel's parent";
    // With the 30 frames before, this makes 70 frames or about 1.17 s, past the 1 s end of a Once
    // clip.
    Frames(40);
    EXPECT_FALSE(anim->isPlaying());
    // A clip that plays once ends on its last key, not on the last frame before it.
    EXPECT_FLOAT_EQ(panel.localPosition().y, 3.0f);
    EXPECT_NEAR(panel.localEulerAngles().y, 90.0f, 1e-3);
    EXPECT_EQ(GameObject::Find("Door")->transform().Find("Panel")->localPosition(), Vector3(9, 9, 9))
        << "the path names the panel under the frame, not its namesake";
    // Stopped, the clip no longer holds the panel.
    panel.setLocalPosition(Vector3(0, -1, 0));
    // A clip that still wrote its last key would put y back to 3 during these frames.
    Frames(2);
    EXPECT_EQ(panel.localPosition(), Vector3(0, -1, 0));
}

TEST_F(ClipCurvesTest, WrapModesDecideWhereTheClipSamplesPastItsEnd) {
    struct Case {
        const char* clip;
        int frames;
        float x;
        // Expected isPlaying after the frames; it turns false only for the Once clip past its end.
        bool playing;
    };
    // The slide moves 1 unit per second, so x equals the wrapped clip time. 75 frames are 1.25 s:
    // Once stops at 1, Loop wraps to 0.25, PingPong runs back to 2 - 1.25 = 0.75. At 135 frames,
    // 2.25 s, PingPong is on its way forward again at 0.25, and at 108 frames, 1.8 s, it is at
    // 0.2. ClampForever stays at 1 and still counts as playing after 4 s.
    const Case cases[] = {
        {"slide_once", 45, 0.75f, true},      {"slide_once", 75, 1.0f, false},
        {"slide_loop", 75, 0.25f, true},      {"slide_loop", 135, 0.25f, true},
        {"slide_pingpong", 75, 0.75f, true},  {"slide_pingpong", 135, 0.25f, true},
        {"slide_pingpong", 108, 0.2f, true},  {"slide_clamp", 75, 1.0f, true},
        {"slide_clamp", 240, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " after " + std::to_string(c.frames) + " frames");
        // Each case spawns an object named Slider and looks it up by name, so it starts from a
        // fresh run instead of sharing the scene with the slider of the case before.
        SetUp();
        // playAutomatically is left out, and the clip then starts with the first frame, so frame n
        // samples n / 60 s before wrapping.
        Spawn(std::string(R"({"id": "s", "name": "Slider", "components": [{"type": "Animation", "clip": ")") + c.clip +
              R"("}]})");
        Frames(c.frames);
        auto anim = GameObject::Find("Slider")->GetComponent<Animation>();
        // One frame moves the slider by about 0.0167, so the tolerance allows for rounding but not
        // for being a frame off.
        EXPECT_NEAR(GameObject::Find("Slider")->transform().localPosition().x, c.x, 2e-4);
        EXPECT_EQ(anim->isPlaying(), c.playing);
    }
}

TEST_F(ClipCurvesTest, SwitchesStepAndColoursBlendOnTheRenderersOwnMaterial) {
    Spawn(R"({"id": "post", "name": "Post", "components": [{"type": "Animation", "clip": "blink"}]},
             {"id": "lamp", "name": "Lamp", "parent": "post",
              "components": [{"type": "MeshRenderer", "materials": ["lamp_mat"]}]},
             {"id": "flag", "name": "Flag", "parent": "post"})");
    GameObject* post = GameObject::Find("Post").get();
    GameObject* flag = &post->transform().Find("Flag")->gameObject();
    // The lookup goes by the base class Renderer and finds the MeshRenderer.
    auto lamp = post->transform().Find("Lamp")->gameObject().GetComponent<Renderer>();
    struct Sample {
        int frame;  // frames since the start; the clip starts with the first
        bool lampOn, flagActive;
        float red, alpha, scaleX;
    };
    // At frame 24 the clip is at 0.4 s: the lamp holds true until its key at 0.5 s, the flag has
    // been off since 0.25 s, red is 1 - 0.4 = 0.6, alpha is 1 - 0.5 * 0.4 = 0.8 and the scale is 1
    // + 2 * 0.4 = 1.8. Booleans hold the last key reached, while colour and scale blend between
    // keys. Frame 66 is 1.1 s, which wraps to 0.1 s and repeats the values of frame 6.
    const Sample samples[] = {{6, true, true, 0.9f, 0.95f, 1.2f},
                              {24, true, false, 0.6f, 0.8f, 1.8f},
                              {36, false, false, 0.4f, 0.7f, 2.2f},
                              {48, false, true, 0.2f, 0.6f, 2.6f},
                              {66, true, true, 0.9f, 0.95f, 1.2f}};  // looped
    int done = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE("frame " + std::to_string(s.frame));
        // The table counts frames from the start, so only the difference to the sample before is
        // run: 6, then 18, 12, 12 and 18.
        Frames(s.frame - done);
        done = s.frame;
        EXPECT_EQ(lamp->enabled(), s.lampOn);
        EXPECT_EQ(flag->activeSelf(), s.flagActive);
        // Once the clip has played, sharedMaterial gives the renderer's own tinted material, not
        // the asset it was spawned with; the check on lamp_mat after the loop depends on that
        // difference.
        EXPECT_NEAR(lamp->sharedMaterial()->color().r, s.red, 1e-4);
        EXPECT_NEAR(lamp->sharedMaterial()->color().b, 1.0f - s.red, 1e-4);
        EXPECT_NEAR(lamp->sharedMaterial()->color().a, s.alpha, 1e-4);
        EXPECT_NEAR(post->transform().localScale().x, s.scaleX, 1e-4) << "an empty path is the animated object";
    }
    EXPECT_EQ(AssetDatabase::Instance().Get<Material>("lamp_mat")->color(), Color(1, 1, 1, 1))
        << "the shared material stays as it is";

    // The dump shows what the curves changed.
    Json dump = DumpState();
    // The dump is taken after frame 66, so the expected values are those of the last sample: flag
    // on, scale 1.2, lamp on and red 0.9.
    for (const auto& o : dump["objects"]) {
        if (o["name"] == "Flag") {
            EXPECT_EQ(o["active"], true);
        } else if (o["name"] == "Post") {
            EXPECT_NEAR(o["scale"][0].get<float>(), 1.2f, 1e-4);
        } else if (o["name"] == "Lamp") {
            EXPECT_EQ(o["components"][0]["enabled"], true);
            EXPECT_NEAR(o["components"][0]["materialColors"][0][0].get<float>(), 0.9f, 1e-4);
        }
    }
}

TEST_F(ClipCurvesTest, ACrossFadeBlendsTheTwoClipsValues) {
    std::string error;
    // Both clips hold one constant value, so the position shows the blend weight alone, whatever
    // time each clip is at.
    ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
        "left": {"type": "AnimationClip", "wrapMode": "Loop", "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [-1, 0, 0]}, {"time": 1, "value": [-1, 0, 0]}]}]},
        "right": {"type": "AnimationClip", "wrapMode": "Loop", "curves": [
            {"property": "localPosition", "keys": [{"time": 0, "value": [1, 0, 4]}, {"time": 1, "value": [1, 0, 4]}]}]}}})"),
                                                   "more.json", error))
        << error;
    Spawn(R"({"id": "s", "name": "Swing", "components": [
        {"type": "Animation", "clip": "left", "clips": ["right"]}]})");
    auto anim = GameObject::Find("Swing")->GetComponent<Animation>();
    Transform& t = GameObject::Find("Swing")->transform();
    Frames(2);
    EXPECT_FLOAT_EQ(t.localPosition().x, -1.0f);
    anim->CrossFade("right", 0.5f);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so both clips weigh 0.5: x is (-1 + 1) / 2 = 0
    // and z is (0 + 4) / 2 = 2.
    Frames(15);
    EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-4);
    EXPECT_NEAR(t.localPosition().z, 2.0f, 1e-4);
    // 35 frames after the call the fade is over, and the left clip must have no weight left, so x
    // is exactly 1.
    Frames(20);
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(ClipCurvesTest, AMissingPathWarnsOnceAndTheRestOfTheClipPlays) {
    // The capture is set up before the spawn so that it sees a warning whether it comes from
    // loading or from playing.
    LogCapture log;
    Spawn(R"({"id": "post", "name": "Post", "components": [{"type": "Animation", "clip": "blink"}]})");
    Frames(10);
    EXPECT_NEAR(GameObject::Find("Post")->transform().localScale().x, 1.0f + 2.0f * 10 / 60, 1e-4);
    // Two curves of the blink clip name Lamp, renderer.enabled and renderer.material.color.
    // Warning on every frame would give 20 lines after 10 frames instead of 2.
    EXPECT_EQ(log.Count("animates 'Lamp', which is not below it"), 2) << "one for each curve on the missing lamp, once";
    EXPECT_EQ(log.Count("animates 'Flag', which is not below it"), 1);
}

TEST_F(ClipCurvesTest, BadClipsAreRefusedNamingTheFileClipCurveAndKey) {
    // The start of a localPosition curve, up to its key list; the cases append the keys and the
    // closing braces.
    const std::string pos = R"("property": "localPosition", "keys": )";
    struct Case {
        // The JSON text of the whole curves array, brackets included.
        std::string curves;
        // A part of the expected error, not all of it; the asset prefix is checked apart.
        const char* message;
    };
    // Curves and keys are counted from 0. In the second case the time 0.5 at key 2 follows 1.0 at
    // key 1, and equal times are refused as well, so key times must strictly rise. A curve's label
    // shows its path in quotes when it has one. When two curves drive the same property of the
    // same object, the error is reported on the later one and names the earlier.
    const Case cases[] = {
        {R"([{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]}])",
         "curve 0 (position): unknown property 'position'"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]}])",
         "curve 0 (localPosition): key 2: time 0.5 is not after the previous key's 1.0"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0, 0]}, {"time": 0, "value": [1, 0, 0]}]}])", "key 1: time 0.0 is not after"},
        {"[{" + pos + R"([{"time": -1, "value": [0, 0, 0]}]}])", "key 0: the time must be a finite"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0]}]}])", "key 0: a localPosition value is [x, y, z]"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0, "up"]}]}])", "key 0: a localPosition value is [x, y, z]"},
        {"[{" + pos + R"([{"time": 0}]}])", "key 0: needs a \"value\""},
        {"[{" + pos + "[]}]", "needs a list of \"keys\""},
        {R"([{"path": "Lamp", "property": "active", "keys": [{"time": 0, "value": 1}]}])",
         "curve 0 ('Lamp' active): key 0: a active value is true or false"},
        {R"([{"property": "localRotation", "keys": [{"time": 0, "value": [0, 0, 0, 0]}]}])", "zero quaternion"},
        {R"([{"property": "renderer.material.color", "keys": [{"time": 0, "value": [1, 0]}]}])",
         "[r, g, b] or [r, g, b, a]"},
        {R"([{"path": "A//B", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}])", "empty name"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0, 0]}]}, {)" + pos + R"([{"time": 0, "value": [0, 0, 0]}]}])",
         "curve 1 (localPosition): curve 0 already drives it"},
        {"[{" + pos + R"([{"time": 0, "value": [0, 0, 0], "ease": "in"}]}])", "unknown key 'ease'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curves);
        std::string error;
        // The JSON is passed in directly; the file name serves as the label that errors start
        // with.
        EXPECT_FALSE(AssetDatabase::Instance().LoadJson(
            Json::parse(R"({"assets": {"bad_clip": {"type": "AnimationClip", "curves": )" + c.curves + "}}}"),
            "scenes/assets.json", error));
        EXPECT_NE(error.find("scenes/assets.json: asset 'bad_clip': "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    // A length is enough for a clip without curves, so the wrap mode is the only thing wrong here.
    EXPECT_FALSE(AssetDatabase::Instance().LoadJson(
        Json::parse(R"({"assets": {"bad_clip": {"type": "AnimationClip", "wrapMode": "Bounce", "length": 1}}})"),
        "scenes/assets.json", error));
    EXPECT_NE(error.find("unknown wrap mode \"Bounce\""), std::string::npos) << error;
}

TEST_F(ClipCurvesTest, TheLengthComesFromTheLastKey) {
    // This clip states no length, so its 1 s is the time of its last keys.
    auto* door = AssetDatabase::Instance().Get<AnimationClip>("door_open");
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->length(), 1.0f);
    std::string error;
    // The last key is at 0.5 s but the clip states 2 s, so the stated length wins when it is the
    // longer one.
    ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
        "held": {"type": "AnimationClip", "length": 2, "curves": [
            {"property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]}}})"),
                                                   "more.json", error))
        << error;
    EXPECT_FLOAT_EQ(AssetDatabase::Instance().Get<AnimationClip>("held")->length(), 2.0f) << "a longer length holds";
}

}  // namespace
