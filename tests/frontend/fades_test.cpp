// Fades and timed visibility: the per-frame ramps, the timers, the material faders and the
// volume fades.
#include <gtest/gtest.h>

#include <functional>

#include "common/messages.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/renderer.h"
#include "frontend/alpha_ramp.h"
#include "frontend/alpha_ramps.h"
#include "frontend/audio_fades.h"
#include "frontend/frontend_components.h"
#include "frontend/material_float_fader.h"
#include "frontend/timed_visibility.h"

using engine::Color;
using engine::GameObject;
using engine::LogCapture;
using engine::Ref;

namespace {

constexpr const char* kGrey = "grey";

// Each test builds a small scene as JSON text, steps the engine by hand and reads the results back
// from the objects. Tests that need several runs call SetUp() again in the middle, and after that
// every object reference taken earlier belongs to the old run and must be fetched anew.
class FadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        game::RegisterFrontendComponents(engine::TypeRegistry::Instance());
        std::string error;
        // The grey material has 0.5 in all four channels, so a ramp has room to move either way
        // and a change in the wrong channel shows.
        ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(
            engine::Json::parse(R"({"assets": {
                "grey": {"type": "Material", "color": [0.5, 0.5, 0.5, 0.5]},
                "other": {"type": "Material"}}})"),
            "test assets", error))
            << error;
    }
    // Renderers A, B and C (each with its own grey material), a sleeping object with a sleeping
    // child, and the component under test on "Fx".
    void Spawn(const std::string& component, const std::string& extraObjects = "") {
        std::string text = R"({"objects": [)";
        for (const char* id : {"A", "B", "C"})
            text += std::string(R"({"id": ")") + id + R"(", "name": ")" + id +
                    R"(", "components": [{"type": "MeshRenderer", "materials": ["grey"]}]},)";
        // The child is switched off by its own flag too, so waking the parent alone leaves it
        // asleep. That is how the tests tell a recursive activation from a plain one.
        text += R"({"id": "sleeper", "name": "Sleeper", "active": false},
                   {"id": "kid", "name": "Kid", "parent": "sleeper", "active": false},)";
        // The extra objects go in as raw text ahead of "fx", so a string passed here has to end
        // with a comma.
        text += extraObjects;
        // The component text lands inside the array as it is, so a test can put several components
        // on "Fx" by separating them with commas.
        text += R"({"id": "fx", "name": "Fx", "components": [)" + component + "]}]}";
        std::string error;
        ASSERT_TRUE(engine::SceneLoader::Spawn(text, error)) << error;
    }
    static Color ColorOf(const char* name) {
        // Reads the renderer's own material, not the shared asset, so a fade on A doesn't show on
        // B or C.
        return GameObject::Find(name)->GetComponent<engine::Renderer>()->material()->color();
    }
    // The step is real time, before the time scale is applied. A quarter of a second is exact in
    // binary, so sums of it carry no rounding error and several tests can compare with EXPECT_EQ.
    // Steps of 1/60 don't have this property.
    static void Step(int frames, double dt = 0.25) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Get().Step(dt);
    }
    // The tests hand this collider straight to OnTriggerEnter, so no physics contact is needed and
    // only the tag decides what happens.
    static Ref<engine::Collider> Toucher(const std::string& tag) {
        auto g = GameObject::Create("toucher");
        g->setTag(tag);
        return g->AddComponent<engine::BoxCollider>();
    }
    // Inactive objects too, which Find skips.
    static Ref<GameObject> Named(const std::string& name) {
        // The first object with the name wins, and an unknown name gives an empty reference.
        for (GameObject* g : engine::Runtime::Get().Objects())
            if (g->name() == name) return g;
        return {};
    }
    template <class T> static Ref<T> Fx() { return GameObject::Find("Fx")->GetComponent<T>(); }
};

void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

// Ten frames of 0.25 s each; delays of 1 s are over from the fourth frame on.
TEST_F(FadesTest, PerFrameRampsStepOncePerFrameWhateverTheTime) {
    const Color g(0.5f, 0.5f, 0.5f, 0.5f);
    // Each frame moves the value by rate / 100. The up ramp gains 10 x 0.013 = 0.13, and the down
    // ramp at rate 2 loses 10 x 0.02 = 0.2. The delayed ones act on frames 4 to 10 only, seven
    // steps: at rate 10 that is 0.5 - 0.7 = -0.2. At time scale 0 the plain ramp still moves, but
    // the delayed ones stay put because their delay never runs out.
    struct Case {
        const char* name;
        std::string component;
        float timeScale;
        Color a, b, c;  // after ten frames
    } cases[] = {
        // The up ramp's rate is fixed at 1.3 whatever the scene says.
        {"ramp up", R"({"type": "AlphaRampUp", "targetObject": {"ref": "A"}, "rate": 2.0})", 1, {0.5f, 0.5f, 0.5f, 0.63f}, g, g},
        {"ramp up, paused", R"({"type": "AlphaRampUp", "targetObject": {"ref": "A"}})", 0, {0.5f, 0.5f, 0.5f, 0.63f}, g, g},
        {"ramp down", R"({"type": "AlphaRampDown", "targetObject": {"ref": "A"}, "rate": 2.0})", 1, {0.5f, 0.5f, 0.5f, 0.3f}, g, g},
        {"ramp down, default rate", R"({"type": "AlphaRampDown", "targetObject": {"ref": "A"}})", 1, g, g, g},
        {"delayed fade out, unclamped", R"({"type": "DelayedAlphaFadeOut", "targetObject": {"ref": "A"}, "rate": 10})", 1,
         {0.5f, 0.5f, 0.5f, -0.2f}, g, g},
        {"delayed fade out, paused", R"({"type": "DelayedAlphaFadeOut", "targetObject": {"ref": "A"}, "rate": 1})", 0, g, g, g},
        {"colour ramp", R"({"type": "ColorRamp", "objectA": {"ref": "A"}, "objectB": {"ref": "B"}, "objectC": {"ref": "C"}, "rate": 1})",
         1, {0.5f, 0.5f, 0.5f, 0.57f}, {0.57f, 0.57f, 0.57f, 0.5f}, {0.57f, 0.57f, 0.57f, 0.5f}},
        {"colour ramp, paused", R"({"type": "ColorRamp", "objectA": {"ref": "A"}, "objectB": {"ref": "B"}, "objectC": {"ref": "C"}, "rate": 1})",
         0, g, g, g},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, since the ramps change the materials and the clock that the
        // next case starts from.
        SetUp();
        Spawn(c.component);
        // Set for every case, so a paused one can't carry over into the next.
        engine::Time::setTimeScale(c.timeScale);
        Step(10);
        ExpectColor(ColorOf("A"), c.a);
        ExpectColor(ColorOf("B"), c.b);
        ExpectColor(ColorOf("C"), c.c);
    }
}

TEST_F(FadesTest, TimedActivatorsWakeTheirTargetOnceTheDelayHasPassed) {
    // The delay counts as over when the timer reaches it: with 1.0 s the target sleeps through
    // 0.75 s and wakes on the fourth frame. The default delays follow from the same count:
    // TimedActivator wakes its target on frame 15, at 3.75 s, and TimedRecursiveActivator on frame
    // 12, at 3 s.
    struct Case {
        const char* name;
        std::string component;
        int framesBefore;  // still asleep after this many frames, awake one frame later
        bool kidWakes;
    } cases[] = {
        {"activator, recursive by default", R"({"type": "TimedActivator", "targetObject": {"ref": "sleeper"}, "delay": 1.0})", 3, true},
        {"activator, not recursive", R"({"type": "TimedActivator", "targetObject": {"ref": "sleeper"}, "delay": 1.0, "recursive": false})", 3, false},
        {"activator, default delay", R"({"type": "TimedActivator", "targetObject": {"ref": "sleeper"}})", 14, true},
        {"recursive activator", R"({"type": "TimedRecursiveActivator", "targetObject": {"ref": "sleeper"}})", 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Spawn(c.component);
        // Both are fetched by walking all objects, because they are inactive at this point and
        // Find would miss them.
        auto target = Named("Sleeper");
        auto kid = Named("Kid");
        Step(c.framesBefore);
        EXPECT_FALSE(target->activeSelf());
        Step(1);
        EXPECT_TRUE(target->activeSelf());
        // Looks at the child's own flag, which an active parent doesn't change.
        EXPECT_EQ(kid->activeSelf(), c.kidWakes);
        // It keeps activating: something that hides the target again is undone next frame.
        target->SetActive(false);
        Step(1);
        EXPECT_TRUE(target->activeSelf());
        // Paused, the timer of a fresh one stands still.
        SetUp();
        Spawn(c.component);
        engine::Time::setTimeScale(0.0f);
        // 25 s of real time, far beyond every delay in the table.
        Step(100);
        EXPECT_FALSE(Named("Sleeper")->activeSelf());
    }
}

TEST_F(FadesTest, TagTriggeredRampRunsForItsDurationThenOneFramePerEntry) {
    Spawn(R"({"type": "TagTriggeredAlphaRamp", "targetObject": {"ref": "A"}})");
    auto ramp = Fx<game::TagTriggeredAlphaRamp>();
    Step(2);
    // The player's tag must not start this ramp; the alpha stays at 0.5 until something with the
    // interact tag enters.
    ramp->OnTriggerEnter(Toucher(game::PlayerTag));
    Step(2);
    EXPECT_FLOAT_EQ(ColorOf("A").a, 0.5f);
    ramp->OnTriggerEnter(Toucher(game::InteractTag));
    Step(20);  // 2 s at 0.25 s a frame: eight steps
    // Eight steps of 0.01 take the alpha from 0.5 to 0.58, after which the ramp switches itself
    // off well before the 20 frames are over.
    EXPECT_NEAR(ColorOf("A").a, 0.58f, 1e-4f);
    EXPECT_FALSE(ramp->triggered);
    ramp->OnTriggerEnter(Toucher(game::InteractTag));
    Step(20);
    // The same 20 frames now add a single step of 0.01, so a later entry is no repeat of the first
    // run.
    EXPECT_NEAR(ColorOf("A").a, 0.59f, 1e-4f);
}

// At a steady 60 frames a second, frame by frame.
TEST_F(FadesTest, AlphaRampPulsesRisesHoldsFallsAndRearms) {
    // This ramp finds its target by name and not through a reference, so the scene needs an extra
    // object with exactly that name.
    Spawn(R"({"type": "AlphaRamp"})", std::string(R"({"id": "t", "name": ")") + game::AlphaRampTargetName +
                                          R"(", "components": [{"type": "MeshRenderer", "materials": ["grey"]}]},)");
    auto ramp = Fx<game::AlphaRamp>();
    auto alpha = [] { return ColorOf(game::AlphaRampTargetName).a; };
    const double dt = 1.0 / 60.0;
    Step(3, dt);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);  // idle until the player enters
    // The tags work the other way round from the tag-triggered ramp: the interact tag does nothing
    // here and the player's starts the pulse.
    ramp->OnTriggerEnter(Toucher(game::InteractTag));
    Step(3, dt);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    ramp->OnTriggerEnter(Toucher(game::PlayerTag));
    std::vector<float> deltas;  // change on each frame of the pulse
    float last = alpha();
    for (int frame = 1; frame <= 600; ++frame) {
        // By frame 100 the rise is over and the alpha is being held, so an entry that restarted
        // the pulse would show up as a second rise in the middle of the hold.
        if (frame == 100) ramp->OnTriggerEnter(Toucher(game::PlayerTag));  // ignored mid-pulse
        Step(1, dt);
        deltas.push_back(alpha() - last);
        last = alpha();
    }
    // Counts how many frames in a row, from begin on, changed the alpha by delta. Laying these
    // runs end to end splits the pulse into its phases, each starting where the last one stopped.
    auto countFrom = [&](size_t begin, float delta) {
        size_t n = 0;
        while (begin + n < deltas.size() && std::abs(deltas[begin + n] - delta) < 1e-4f) ++n;
        return n;
    };
    // 61 steps of 0.02 lift the alpha by 1.22, from 0.5 to 1.72, so the ramp doesn't stop at 1.
    EXPECT_EQ(countFrom(0, 0.02f), 61u);
    size_t held = countFrom(61, 0.0f);
    size_t fallStart = 61 + held;  // index of the first falling frame (frame number - 1)
    EXPECT_GE(fallStart + 1, 468u);  // the timer, started on frame 50, reaches 7 s near frame 469
    EXPECT_LE(fallStart + 1, 470u);
    // The fall is much shorter than the rise: 12 or 13 steps take back 0.24 or 0.26 of the 1.22
    // gained, so a pulse leaves the alpha higher than it found it.
    size_t falling = countFrom(fallStart, -0.02f);
    EXPECT_TRUE(falling == 12 || falling == 13) << falling;
    // Everything after the fall has to be flat up to the last of the 600 frames, so the pulse
    // doesn't start again by itself.
    EXPECT_EQ(countFrom(fallStart + falling, 0.0f), deltas.size() - fallStart - falling);
    // All three fields must be back at their starting values, or the next entry would begin
    // partway through a pulse.
    EXPECT_FALSE(ramp->triggered);
    EXPECT_EQ(ramp->steps, 0);
    EXPECT_EQ(ramp->timer, 0.0f);
    // A new entry starts the whole pulse again.
    ramp->OnTriggerEnter(Toucher(game::PlayerTag));
    float before = alpha();
    Step(61, dt);
    // Measured from the alpha at the moment of entry, because the first pulse didn't bring it back
    // to 0.5.
    EXPECT_NEAR(alpha() - before, 1.22f, 1e-3f);
}

TEST_F(FadesTest, AlphaRampWithoutItsTargetReportsEachFrame) {
    // Setting triggered in the scene data starts the pulse without an entry, and no object with
    // the target's name exists.
    Spawn(R"({"type": "AlphaRamp", "triggered": true})");
    LogCapture log;
    Step(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // A frame that fails to find the target must not count as a step, or a target that turned up
    // later would get a shortened rise.
    EXPECT_EQ(Fx<game::AlphaRamp>()->steps, 0);
}

TEST_F(FadesTest, MaterialFaderTurnsTheMaterialClearWhite) {
    Spawn(R"({"type": "MaterialFader", "targetRenderer": {"ref": "A", "component": "MeshRenderer"}, "instant": true})");
    Step(1);
    ExpectColor(ColorOf("A"), Color(1, 1, 1, 0));

    // The instant fade has already changed A's material, so the gradual one needs a fresh scene.
    SetUp();
    Spawn(R"({"type": "MaterialFader", "targetRenderer": {"ref": "A", "component": "MeshRenderer"}})");
    std::vector<float> alphas;
    for (int i = 0; i < 7; ++i) {
        Step(1);
        alphas.push_back(ColorOf("A").a);
        EXPECT_EQ(ColorOf("A").r, 1.0f);  // the tint is gone from the first frame
    }
    // Opaque first; the end comes only once more than one second has passed.
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(FadesTest, MaterialFloatFaderAnswersTheRendererMessages) {
    Spawn(R"({"type": "MaterialFloatFader"})");
    auto fx = GameObject::Find("Fx");
    // Held from here on because the fade switches A off, after which Find would no longer return
    // it.
    auto a = GameObject::Find("A");
    auto renderer = a->GetComponent<engine::Renderer>();
    auto visibility = [&] { return renderer->material()->GetFloat(game::VisibilityProperty); };
    Step(1);
    fx->SendMessage(game::RendererNotice, renderer);
    EXPECT_EQ(visibility(), 1.0f);  // the first step runs at once
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        seen.push_back(visibility());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    // When the property reaches 0 the fader also deactivates the object, which sets up the reveal
    // that follows.
    EXPECT_FALSE(a->activeSelf());

    // Revealing an inactive object changes the property only.
    fx->SendMessage(game::ObjectRevealed, renderer);
    // The first step runs inside the message here too, so 0 is the start of the rise and not just
    // a leftover of the fade out.
    EXPECT_EQ(visibility(), 0.0f);
    Step(4);
    EXPECT_EQ(visibility(), 1.0f);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(FadesTest, MaterialFloatFadesSlowWithTheSquareOfTheTimeScale) {
    Spawn(R"({"type": "MaterialFloatFader"})");
    auto renderer = GameObject::Find("B")->GetComponent<engine::Renderer>();
    Step(1);
    // The scale counts twice: 1 s of real time is 0.5 s of game time, and that is halved again, so
    // the property reaches 1 x 0.5 x 0.5 = 0.25.
    engine::Time::setTimeScale(0.5f);
    GameObject::Find("Fx")->SendMessage(game::ObjectRevealed, renderer);
    Step(4);  // 1 s of real time advances the fade by a quarter
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat(game::VisibilityProperty), 0.25f);
    engine::Time::setTimeScale(0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat(game::VisibilityProperty), 0.25f);
}

TEST_F(FadesTest, MaterialFloatFadeOfADestroyedRendererEndsWithOneError) {
    Spawn(R"({"type": "MaterialFloatFader"})");
    auto c = GameObject::Find("C");
    Step(1);
    GameObject::Find("Fx")->SendMessage(game::RendererNotice, c->GetComponent<engine::Renderer>());
    engine::Object::Destroy(c);
    LogCapture log;
    // Six frames are 1.5 s, longer than a whole fade. A single error in that time means the fade
    // ends at its first failure instead of reporting on every remaining frame.
    Step(6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(FadesTest, MaterialSwapCountsOnlyTheTimeTheRendererIsShown) {
    Spawn(R"({"type": "DelayedMaterialSwap", "targetObject": {"ref": "A"}, "material": "other"},
             {"type": "RendererShownTimer", "targetObject": {"ref": "A"}})");
    auto renderer = GameObject::Find("A")->GetComponent<engine::Renderer>();
    auto other = engine::AssetDatabase::Instance().Get<engine::Material>("other");
    // Hidden before the first step, so not even one frame counts as shown.
    renderer->setEnabled(false);
    Step(8);  // 2 s hidden
    EXPECT_EQ(Fx<game::RendererShownTimer>()->timer, 0.0f);
    renderer->setEnabled(true);
    Step(11);  // 2.75 s shown
    // Compares the shared material with the asset itself. After 11 frames the timer stands at 2.75
    // s, and the twelfth brings it to exactly 3 s, which is enough for the swap.
    EXPECT_NE(renderer->sharedMaterial().get(), other);
    Step(1);
    EXPECT_EQ(renderer->sharedMaterial().get(), other);
    EXPECT_EQ(Fx<game::RendererShownTimer>()->timer, 3.0f);
}

TEST_F(FadesTest, DestroyAfterDelayRemovesItsTargetInGameTime) {
    Spawn(R"({"type": "DestroyAfterDelay", "targetObject": {"ref": "B"}})");
    auto b = GameObject::Find("B");
    Step(4);  // Start on the first frame, plus 0.75 s
    // The reference itself turns false once its object is destroyed, so no new lookup is needed.
    EXPECT_TRUE(b);
    Step(1);
    EXPECT_FALSE(b);
}

TEST_F(FadesTest, VolumeFadesFollowGameTimeOrTheFrame) {
    const std::string source = R"({"id": "s", "name": "Source", "components": [{"type": "AudioSource"}]},)";
    auto volume = [] { return GameObject::Find("Source")->GetComponent<engine::AudioSource>()->volume(); };

    // From a level of 1 the volume falls by a third each second: 1.5 s take it to 0.5 and another
    // 1.5 s to 0. The paused frames in between must not count.
    Spawn(R"({"type": "AudioFadeOut", "targetObject": {"ref": "s"}, "level": 1.0})", source);
    Step(6);  // 1.5 s
    EXPECT_NEAR(volume(), 0.5f, 1e-5f);
    engine::Time::setTimeScale(0.0f);
    Step(6);
    EXPECT_NEAR(volume(), 0.5f, 1e-5f);
    engine::Time::setTimeScale(1.0f);
    Step(6);
    EXPECT_NEAR(volume(), 0.0f, 1e-5f);
    Step(6);
    EXPECT_EQ(volume(), 0.0f);
    // The fader's own value keeps falling below zero while the source's volume stops at 0, so the
    // two must not be taken for the same number.
    EXPECT_LT(Fx<game::AudioFadeOut>()->appliedVolume, 0.0f);

    SetUp();
    Spawn(R"({"type": "AudioFadeOut", "targetObject": {"ref": "s"}})", source);
    Step(1);
    EXPECT_EQ(volume(), 0.0f);  // the default level is silence at once

    SetUp();
    Spawn(R"({"type": "AudioVolumeDecay", "targetObject": {"ref": "s"}})", source);
    engine::Time::setTimeScale(0.0f);
    Step(10);
    // The decay takes 0.004 off per frame and ignores the clock: ten frames at time scale 0 still
    // go from 1 to 0.96.
    EXPECT_NEAR(volume(), 0.96f, 1e-5f);
}

TEST_F(FadesTest, AMissingTargetStopsOnlyThatFrame) {
    Spawn(R"({"type": "AlphaRampUp"}, {"type": "TimedActivator", "delay": 0}, {"type": "AudioVolumeDecay"})");
    LogCapture log;
    Step(2);
    // Three components without a target, each reporting once in both frames, make 6. A component
    // that gave up after its first error would leave only 3. The delay of 0 makes the activator
    // reach for its target from the first frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
}

}  // namespace
