// The title's attract, the intro's timeline and the hint panels: fade steps per frame, timers
// in seconds, and what each switches on.
#include <gtest/gtest.h>

#include "common/presentation_names.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "frontend/alpha_ramps.h"
#include "frontend/hint_panel_faders.h"
#include "frontend/intro_sequence.h"
#include "frontend/title_attract_screen.h"
#include "levels/start_prompt.h"
#include "tests/frontend/frontend_test.h"
#include "tests/levels/levels_test.h"

using engine::Ref;
using frontend_test::At;
using frontend_test::Frames;
using frontend_test::Get;
using frontend_test::Json;
using frontend_test::Named;

namespace {

// The first title colour is not white, so a test can tell whether writing the alpha disturbs the
// other channels. Both title materials begin opaque, which makes the zero alpha after the start
// visible as a change; the intro material begins transparent.
constexpr const char* kAssets = R"({
    "title_a": {"type": "Material", "color": [1, 0.5, 0.25, 1]},
    "title_b": {"type": "Material", "color": [1, 1, 1, 1]},
    "intro_mat": {"type": "Material", "color": [1, 1, 1, 0]},
    "attract_end": {"type": "AnimationClip", "length": 1.0},
    "idle": {"type": "AnimationClip", "length": 1.0}
})";

Json Obj(const std::string& id, Json components = Json::array(), Json more = Json::object()) {
    Json o = {{"id", id}, {"name", id}, {"components", components}};
    // Keys in the extra object are added to the three basic ones and replace them where they
    // collide, so a caller can pass a parent or an inactive flag.
    o.update(more);
    return o;
}

// Steps frames until the condition holds; the number of frames stepped (max + 1 if never).
template <class F> int FramesUntil(F condition, int max = 5000) {
    // The frame is stepped before the condition is tested, so a condition that already holds
    // returns 1 and never 0. Callers add the result to the frames they have already stepped.
    for (int n = 1; n <= max; ++n) {
        Frames(1);
        if (condition()) return n;
    }
    return max + 1;
}

// The title fades are read from the shared material, the asset itself. The intro's fades live on
// each renderer's own copy and need OwnAlpha further down.
float MaterialAlpha(const char* object) {
    return Named(object)->GetComponent<engine::Renderer>()->sharedMaterial()->color().a;
}
bool LightOn(const char* object) { return Named(object)->GetComponent<engine::Light>()->enabled(); }

class AttractTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontend_test::Fresh(kAssets);
        std::string error;
        // The clip of the first animated object goes by the attract's name.
        auto* clip = engine::AssetDatabase::Instance().Find("attract_end");
        // The rename comes before the scene is spawned. The scene still refers to the clip by its
        // asset id, while the closing test asks the animation for it by name.
        clip->setName(game::AttractClipName);
        Json light = {{"type", "Light"}, {"enabled", false}};
        // Everything the attract is expected to switch on begins switched off: the prompt, the
        // logo's renderer, the lights and both animations. Whatever is found on later was
        // therefore turned on by the attract. One text object stands in all three text slots of
        // the prompt.
        ASSERT_TRUE(frontend_test::Spawn(Json::array({
            Obj("ptext", {{{"type", "MeshRenderer"}, {"mesh", "none"}}, {{"type", "TextMesh"}}}),
            Obj("prompt", {{{"type", "StartPrompt"}, {"enabled", false}, {"firstText", {{"ref", "ptext"}}},
                            {"secondText", {{"ref", "ptext"}}}, {"thirdText", {{"ref", "ptext"}}}},
                           {{"type", "Animation"}, {"clip", "idle"}, {"clips", {"idle", "attract_end"}},
                            {"playAutomatically", false}}}),
            Obj("camera_rig", {{{"type", "Animation"}, {"clip", "idle"}, {"playAutomatically", false}}, light}),
            Obj("logo", {{{"type", "MeshRenderer"}, {"enabled", false}}}),
            Obj("text_a", {{{"type", "MeshRenderer"}, {"materials", {"title_a"}}}, light}),
            Obj("text_b", {{{"type", "MeshRenderer"}, {"materials", {"title_b"}}}, light}),
            Obj("attract", {{{"type", "TitleAttractScreen"},
                             {"firstAnimatedObject", {{"ref", "prompt"}}},
                             {"secondAnimatedObject", {{"ref", "camera_rig"}}},
                             {"revealedObject", {{"ref", "logo"}}},
                             {"firstTitleText", {{"ref", "text_a"}}},
                             {"secondTitleText", {{"ref", "text_b"}}}}}),
        })));
    }
    Ref<game::TitleAttractScreen> Attract() { return Get<game::TitleAttractScreen>("attract"); }
};

TEST_F(AttractTest, NothingHappensUntilAStartButtonIsHeld) {
    Frames(30);
    // The asset's alpha is 1, so a zero here shows that the attract hid the text at its start,
    // without any button.
    EXPECT_FLOAT_EQ(MaterialAlpha("text_a"), 0.0f);
    EXPECT_FALSE(Attract()->started);
    EXPECT_FALSE(Get<game::StartPrompt>("prompt")->enabled());
    EXPECT_FALSE(LightOn("text_a"));
    // Start sets only the alpha; the colour stays.
    EXPECT_FLOAT_EQ(Named("text_a")->GetComponent<engine::Renderer>()->sharedMaterial()->color().g, 0.5f);
}

TEST_F(AttractTest, AHeldButtonFadesInFor67FramesAndIsTheSecondPressOnThe67th) {
    for (const char* action : {"Confirm", "Pause", "Jump", "Throw"}) {
        SCOPED_TRACE(action);
        // Each action needs an attract that has not started, so the whole scene is built again.
        // This also makes frame 1 in the script the first frame of the new scene.
        SetUp();
        // The button is never released in this test; the same hold has to serve as the first press
        // and later as the second.
        frontend_test::Script(std::string(At(1)) + " player0 " + action + " down\n");
        Frames(1);
        EXPECT_TRUE(Attract()->started);
        EXPECT_TRUE(Get<game::StartPrompt>("prompt")->enabled());
        EXPECT_TRUE(LightOn("text_a"));
        // The first frame writes 0.001 and each later one adds 0.015, so frame n writes 0.001 +
        // 0.015 * (n - 1). Frame 66 gives 0.976 and frame 67 gives 0.991.
        EXPECT_NEAR(MaterialAlpha("text_a"), 0.001f, 1e-6);
        Frames(65);  // frame 66 writes 0.976
        EXPECT_NEAR(MaterialAlpha("text_b"), 0.976f, 1e-4);
        EXPECT_FALSE(Attract()->secondPress);
        Frames(1);  // frame 67: 0.991 written, the level passes 1, the press is seen again
        // One frame does two things: the fade-in writes 0.991 and its level passes 1, then the
        // held button counts as the second press and the first fade-out step takes off 0.02,
        // leaving 0.971.
        EXPECT_NEAR(MaterialAlpha("text_a"), 0.991f - 0.02f, 1e-4);
        EXPECT_TRUE(Attract()->secondPress);
        EXPECT_TRUE(LightOn("text_b"));
    }
}

TEST_F(AttractTest, TheClosingStepComes2point2SecondsAfterTheSecondPressAndRepeats) {
    // The first button is let go after one frame, so the fade-in runs on without it and then
    // waits. The second press uses another action, since either press may come from any of the
    // start buttons.
    frontend_test::Script(std::string(At(1)) + " player0 Confirm down\n" + At(2) + " player0 Confirm up\n" +
                          At(100) + " player0 Jump down\n" + At(101) + " player0 Jump up\n");
    Frames(99);
    EXPECT_FALSE(Attract()->secondPress);  // shown, waiting
    EXPECT_GT(Attract()->fadeLevel, 1.0f);
    Frames(1);
    ASSERT_TRUE(Attract()->secondPress);
    // 2.2 seconds at 60 frames a second are 132 frames. The checks stand at 130 and 133 frames
    // after the press, which leaves a frame or so for rounding in the timer.
    const int closingFrames = static_cast<int>(2.2 * 60);
    Frames(closingFrames - 2);
    EXPECT_FALSE(Named("logo")->GetComponent<engine::Renderer>()->enabled());
    EXPECT_FALSE(LightOn("camera_rig"));
    Frames(3);
    EXPECT_TRUE(Named("logo")->GetComponent<engine::Renderer>()->enabled());
    EXPECT_TRUE(LightOn("camera_rig"));
    // The first object plays the attract clip, found by its name, while the second plays its own
    // default clip.
    EXPECT_TRUE(Named("prompt")->GetComponent<engine::Animation>()->IsPlaying(game::AttractClipName));
    EXPECT_TRUE(Named("camera_rig")->GetComponent<engine::Animation>()->IsPlaying("idle"));
    // The fade-out keeps going below 0 and the step repeats: turned off, it comes back.
    Named("logo")->GetComponent<engine::Renderer>()->setEnabled(false);
    Frames(60);
    EXPECT_TRUE(Named("logo")->GetComponent<engine::Renderer>()->enabled());
    // From the second press to here there are about 194 fade-out steps of 0.02, nearly 3.9 in all,
    // so an alpha that began near 1 ends far below -1. A clamp at zero would fail this check.
    EXPECT_LT(MaterialAlpha("text_a"), -1.0f);
}

// The intro on scene 10 of a build list whose other scenes are empty.
class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontend_test::Fresh(kAssets);
        // All three texts use the same material asset, so they can only fade separately if each
        // renderer has its own copy. The final object's ramp and light start disabled, waiting for
        // the intro to enable them.
        Json scene = {{"objects", Json::array({
            Obj("first", {{{"type", "MeshRenderer"}, {"materials", {"intro_mat"}}}}),
            Obj("second", {{{"type", "MeshRenderer"}, {"materials", {"intro_mat"}}}}),
            Obj("final", {{{"type", "MeshRenderer"}, {"materials", {"intro_mat"}}},
                          {{"type", "AlphaRampUp"}, {"enabled", false}, {"targetObject", {{"ref", "final"}}}},
                          {{"type", "Light"}, {"enabled", false}}}),
            Obj("intro", {{{"type", "IntroSequence"},
                           {"firstText", {{"ref", "first"}}},
                           {"secondText", {{"ref", "second"}}},
                           {"finalObject", {{"ref", "final"}}}}}),
        })}};
        world_ = std::make_unique<levels_test::World>(scene.dump(), 15, 10);
        ASSERT_TRUE(world_->Load());
    }
    // Made anew in SetUp, so each test has a world of its own, which is held until the fixture is
    // destroyed.
    std::unique_ptr<levels_test::World> world_;
};

// Reads the renderer's own material, which is where the intro writes its alpha; the shared asset
// stays at zero throughout.
float OwnAlpha(const char* object) { return Named(object)->GetComponent<engine::Renderer>()->material()->color().a; }

TEST_F(IntroTest, TimelineAt60FramesASecond) {
    // 4 s delay: the first step comes on frame 240 (give or take the timers' rounding).
    const int firstStep = FramesUntil([] { return OwnAlpha("first") > 0.0f; });
    // 4 seconds at 60 frames a second are 240 frames. Later times are measured from the step
    // actually seen, so a rounding slip of one frame here is not carried into them.
    EXPECT_NEAR(firstStep, 240, 1);
    EXPECT_NEAR(OwnAlpha("first"), 0.02f, 1e-5);
    EXPECT_NEAR(OwnAlpha("second"), 0.02f, 1e-5);  // the same delay: together
    // 61 steps (to 1.22, unclamped); the holds run from the 50th.
    Frames(60);
    EXPECT_NEAR(OwnAlpha("second"), 1.22f, 1e-4);
    EXPECT_EQ(Get<game::IntroSequence>("intro")->firstCount, 61);
    // The first step is number 1, so the 50th comes 49 frames later. The holds are timed from
    // there although the fade itself goes on to step 61.
    const int t = firstStep + 49;  // T: the 50th step
    // T + 4 s: the second text fades out and the final object's fade-in and light come on.
    const int finalOn = firstStep + 60 +
                        FramesUntil([] { return Named("final")->GetComponent<game::AlphaRampUp>()->enabled(); });
    EXPECT_NEAR(finalOn, t + 240, 1);
    EXPECT_TRUE(Named("final")->GetComponent<engine::Light>()->enabled());
    EXPECT_LT(OwnAlpha("second"), 1.22f);
    EXPECT_NEAR(OwnAlpha("first"), 1.22f, 1e-4);  // its 7 s hold runs on
    // T + 7 s: scene 11, on the next frame.
    auto seen = levels_test::StepUntilLoad(1000);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target, 11);
    EXPECT_FALSE(seen->background);
    // The 7 second hold is 420 frames from the 50th step, so the load falls about 180 frames after
    // the final object came on.
    EXPECT_NEAR(seen->frame, t + 420, 1);
}

TEST_F(IntroTest, TheMaterialsAreTheRenderersOwn) {
    // 260 frames pass the first step near frame 240 by some twenty steps, so the copy's alpha is
    // clearly above zero while the asset must still hold its 0.
    Frames(260);
    EXPECT_GT(OwnAlpha("first"), 0.0f);
    auto* shared = engine::AssetDatabase::Instance().Find("intro_mat");
    EXPECT_FLOAT_EQ(static_cast<engine::Material*>(shared)->color().a, 0.0f);
}

// The four hint members: what lets them run, their delay, hold and out step.
class HintTest : public ::testing::Test {
protected:
    // The member arrives by value, so adding the two graphics does not touch the caller's table.
    // Objects to be hidden start active and objects to be shown start inactive, which makes either
    // switch visible. The trigger collider is there for the member that waits for a touch.
    void Spawn(Json member) {
        frontend_test::Fresh(kAssets);
        member["graphicA"] = {{"ref", "a"}, {"component", "Image"}};
        member["graphicB"] = {{"ref", "b"}, {"component", "Text"}};
        ASSERT_TRUE(frontend_test::Spawn(Json::array({
            Obj("a", {{{"type", "Image"}}}),
            Obj("b", {{{"type", "Text"}}}),
            Obj("watched", {{{"type", "MeshRenderer"}}}),
            Obj("hide1"), Obj("show1", Json::array(), {{"active", false}}), Obj("hide2"),
            Obj("show2", Json::array(), {{"active", false}}), Obj("show3", Json::array(), {{"active", false}}),
            Obj("hint", {member, {{"type", "BoxCollider"}, {"isTrigger", true}}}),
        })));
    }
    static float A() { return Get<engine::Graphic>("a")->color().a; }
    static float B() { return Get<engine::Graphic>("b")->color().a; }
};

TEST_F(HintTest, DelayFadeInHoldAndFadeOutOfEachMember) {
    struct Case {
        const char* type;
        float delay, hold, outStep;
    };
    for (const Case c : {Case{"HintPanelFader", 4.0f, 7.0f, 0.02f}, Case{"HintPanelFaderDelayed", 16.0f, 7.0f, 0.01f},
                         Case{"HintPanelFaderTimed", 5.5f, 8.0f, 0.02f}}) {
        SCOPED_TRACE(c.type);
        Json member = {{"type", c.type}};
        // The timed member gets no watched object because it runs on its timers alone; the other
        // two are given a renderer that is on.
        if (std::string(c.type) != "HintPanelFaderTimed") member["watchedObject"] = {{"ref", "watched"}};
        if (std::string(c.type) == "HintPanelFaderDelayed")
            for (const auto& [field, id] : {std::pair{"hideObject1", "hide1"}, {"showObject1", "show1"},
                                            {"hideObject2", "hide2"}, {"showObject2", "show2"}, {"showObject3", "show3"}})
                member[field] = {{"ref", id}};
        Spawn(member);
        const int firstStep = FramesUntil([] { return A() > 0.0f; });
        EXPECT_NEAR(firstStep, c.delay * 60, 1);
        EXPECT_NEAR(A(), 0.02f, 1e-5);
        EXPECT_NEAR(B(), 0.02f, 1e-5);
        // The fade-in ends 60 frames after its first step; the five extra frames show that the
        // alpha then rests at 61 * 0.02 = 1.22.
        Frames(65);  // 61 steps in all, then it stays
        EXPECT_NEAR(A(), 1.22f, 1e-4);
        // The hold runs from the 50th step; then one out step a frame.
        const int outStart = firstStep + 65 + FramesUntil([] { return A() < 1.22f - 1e-4f; });
        // A 7 second hold ends 49 + 420 = 469 frames after the first step, an 8 second one after
        // 529. The small tolerance in the wait above keeps float noise around 1.22 from counting
        // as the first fade-out step.
        EXPECT_NEAR(outStart, firstStep + 49 + c.hold * 60, 1);
        const float before = A();
        Frames(1);
        EXPECT_NEAR(before - A(), c.outStep, 1e-4);
    }
}

TEST_F(HintTest, AMemberWhoseWatchedRendererIsOffFreezes) {
    Spawn({{"type", "HintPanelFader"}, {"watchedObject", {{"ref", "watched"}}}});
    Named("watched")->GetComponent<engine::Renderer>()->setEnabled(false);
    Frames(600);
    // 600 frames are 10 seconds, well past the 4 second delay, yet the timer has not moved. Once
    // the renderer is back on, the full 240 frames are still needed.
    EXPECT_FLOAT_EQ(Get<game::HintPanelFader>("hint")->delayTimer, 0.0f);
    Named("watched")->GetComponent<engine::Renderer>()->setEnabled(true);
    EXPECT_NEAR(FramesUntil([] { return A() > 0.0f; }), 240, 1);
}

TEST_F(HintTest, RunAlwaysFadesWhateverTheWatchedRendererShows) {
    Spawn({{"type", "HintPanelFader"}, {"watchedObject", {{"ref", "watched"}}}, {"runAlways", true}});
    Named("watched")->GetComponent<engine::Renderer>()->setEnabled(false);
    EXPECT_NEAR(FramesUntil([] { return A() > 0.0f; }), 240, 1);
}

TEST_F(HintTest, TheTriggeredMemberStartsOnThePlayersEntry) {
    Spawn({{"type", "HintPanelFaderTriggered"}});
    Frames(120);
    EXPECT_FLOAT_EQ(A(), 0.0f);
    auto hint = Get<game::HintPanelFaderTriggered>("hint");
    // The callback is called directly, so no physics contact is needed. A toucher without the
    // player's tag must leave the member waiting.
    hint->OnTriggerEnter(levels_test::Toucher("Untagged"));
    Frames(1);
    EXPECT_FLOAT_EQ(A(), 0.0f);
    hint->OnTriggerEnter(levels_test::Toucher(game::PlayerTag));
    Frames(1);
    EXPECT_NEAR(A(), 0.02f, 1e-5);  // no delay: the first frame after the entry
}

TEST_F(HintTest, TheDelayedMemberSwapsItsObjectsOnceAFadesTo008) {
    Spawn({{"type", "HintPanelFaderDelayed"}, {"watchedObject", {{"ref", "watched"}}},
           {"hideObject1", {{"ref", "hide1"}}}, {"showObject1", {{"ref", "show1"}}},
           {"hideObject2", {{"ref", "hide2"}}}, {"showObject2", {{"ref", "show2"}}},
           {"showObject3", {{"ref", "show3"}}}});
    auto hint = Get<game::HintPanelFaderDelayed>("hint");
    // The alpha is also low before the fade-in, so the count of 50 steps is required too;
    // otherwise the loop would stop at once. It ends about one fade-out step of 0.01 above the
    // threshold, where the objects must still be unswapped.
    for (int i = 0; i < 3000 && (A() > 0.08f + 0.01f || hint->fadeCount < 50); ++i) Frames(1);
    EXPECT_TRUE(Named("hide1")->activeSelf());
    // At most ten more frames bring the alpha to 0.08. The swap has to happen in the very frame
    // that reaches it, since none is stepped before the checks.
    for (int i = 0; i < 10 && A() > 0.08f; ++i) Frames(1);
    EXPECT_FALSE(Named("hide1")->activeSelf());
    EXPECT_FALSE(Named("hide2")->activeSelf());
    for (const char* id : {"show1", "show2", "show3"}) EXPECT_TRUE(Named(id)->activeSelf()) << id;
    // Again on every frame that still holds.
    Named("hide1")->SetActive(true);
    // The swap follows the alpha and is not a single event: an object turned back on is hidden
    // again by the next frame.
    Frames(1);
    EXPECT_FALSE(Named("hide1")->activeSelf());
}

}  // namespace
