// The scene loaders: when each asks for its scene, which kind of load, and what it needs.
#include <gtest/gtest.h>

#include <cmath>

#include "common/input_names.h"
#include "common/object_names.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/player_prefs.h"
#include "levels/level_exit_triggers.h"
#include "levels/level_portal.h"
#include "levels/scene_index_loader.h"
#include "levels/screen_fader.h"
#include "levels/skip_to_scene.h"
#include "levels/start_prompt.h"
#include "tests/levels/levels_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::PlayerPrefs;
using engine::Ref;
using levels_test::LoadSeen;
using levels_test::Plays;
using levels_test::Scene;
using levels_test::Step;
using levels_test::StepUntilLoad;
using levels_test::Toucher;
using levels_test::World;

namespace {

// The length of one frame in seconds; the time checks below use it as their tolerance.
constexpr double kFrame = 1.0 / 60.0;
// The exact text also matters: StartPromptWithoutAFaderNeverLoads searches the finished scene for
// it and cuts it out.
constexpr const char* kFader =
    R"({"id": "fader", "name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "ScreenFader"}]})";

// The exits switch on the front end's fade-in by its type name; only `enabled` matters here.
class AlphaRampUp : public engine::MonoBehaviour {};

// Tests that go through several cases call SetUp again for each, so one case's registered types,
// assets and stored keys are set up anew for the next.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        levels_test::Fresh();
        engine::TypeRegistry::Instance().Add<AlphaRampUp>("AlphaRampUp").Base("MonoBehaviour");
        engine::AssetDatabase::Instance().Add("ding", std::make_unique<engine::AudioClip>(0.5f));
        engine::AssetDatabase::Instance().Add("white", std::make_unique<engine::Material>());
    }
    // Call it after SetUp and before the frames that need the input. A script that does not parse
    // fails the test with the parser's message, but a fatal failure here leaves only this helper,
    // not the calling test.
    void Script(const std::string& text) {
        std::string error;
        auto input = engine::ScriptedInput::Parse(text, "test", error);
        ASSERT_TRUE(input) << error;
        engine::InputSystem::AddSource(std::make_unique<engine::ScriptedInput>(std::move(*input)));
    }
    // Real time at which an input event applies on the given frame.
    static std::string AtFrame(int frame) { return std::to_string((frame - 0.5) * kFrame); }
};

TEST_F(LoaderTest, EachLoaderAsksAtItsTimeWithItsKindOfLoad) {
    struct Case {
        const char* name;
        std::string object;
        int target;
        bool background;
        double time;  // game time of the request, to within a frame
    } cases[] = {
        {"delayed loader", R"({"id": "l", "components": [{"type": "DelayedSceneLoader"}]})", 1, false, 3.0},
        {"delayed loader, own delay", R"({"id": "l", "components": [{"type": "DelayedSceneLoader", "delay": 0.5}]})",
         1, false, 0.5},
        // The fade starts with the loader's first frame; the load 2.1 s after it.
        {"timed loader", R"({"id": "l", "components": [{"type": "TimedSceneLoader"}]})", 2, true, kFrame + 2.1},
        {"timed loader, own target", R"({"id": "l", "components": [{"type": "TimedSceneLoader", "targetScene": 7}]})",
         7, true, kFrame + 2.1},
        {"fade then load", R"({"id": "l", "components": [{"type": "MeshRenderer", "materials": ["white"]},
            {"type": "FadeThenLoad", "fadedObject": {"ref": "l"}, "targetScene": 6}]})", 6, false, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        World world(Scene({kFader, c.object}));
        ASSERT_TRUE(world.Load());
        // 400 frames are about 6.7 s, well beyond the longest wait in the table, 4.0 s.
        auto seen = StepUntilLoad(400);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->target, c.target);
        EXPECT_EQ(seen->background, c.background);
        // The request has to fall in a window one frame wide: for a delay of 0.5 s, from 0.5 s to
        // just under 0.5167 s. The 1e-4 absorbs rounding.
        EXPECT_GE(seen->time, c.time - 1e-4);
        EXPECT_LT(seen->time, c.time + kFrame);
    }
}

TEST_F(LoaderTest, TimersStandStillWhilePausedButTheFramewiseFadeGoesOn) {
    World world(Scene({R"({"id": "d", "components": [{"type": "DelayedSceneLoader"}]})",
                       R"({"id": "f", "name": "Faded", "components": [{"type": "MeshRenderer", "materials": ["white"]},
                           {"type": "FadeThenLoad", "fadedObject": {"ref": "f"}, "targetScene": 6}]})"}));
    ASSERT_TRUE(world.Load());
    auto material = GameObject::Find("Faded")->GetComponent<engine::Renderer>()->material();
    float before = material->color().a;
    // Stops game time before the first frame, so both timers begin from zero once it runs again.
    engine::Time::setTimeScale(0.0f);
    EXPECT_FALSE(StepUntilLoad(600));
    // 600 frames of 0.01 raise alpha by 6.0 although game time stands still. That is far above the
    // 2.4 reached in a normal run, yet nothing has loaded: the load depends on the timer, not on
    // alpha.
    EXPECT_NEAR(material->color().a - before, 6.0f, 1e-3f);  // 0.01 a frame, unclamped
    engine::Time::setTimeScale(1.0f);
    auto seen = StepUntilLoad(400);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target, 1);  // the delayed loader's 3 s come first
}

TEST_F(LoaderTest, FadeThenLoadRaisesAlphaEveryFrameUntilItLoads) {
    World world(Scene({R"({"id": "f", "name": "Faded", "components": [{"type": "MeshRenderer", "materials": ["white"]},
                           {"type": "FadeThenLoad", "fadedObject": {"ref": "f"}, "targetScene": 6}]})"}));
    ASSERT_TRUE(world.Load());
    auto material = GameObject::Find("Faded")->GetComponent<engine::Renderer>()->material();
    // A distinct value per channel with alpha at 0, so a change to anything but alpha can be seen.
    material->setColor(engine::Color(0.2f, 0.3f, 0.4f, 0.0f));
    int frames = 0;
    // A negative pendingScene means that no load has been asked for. The limit of 400 frames keeps
    // a loader that does not fire from looping forever.
    while (engine::Runtime::Get().pendingScene() < 0 && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(material->color().a, 0.01f * frames, 1e-3f);
    // The load comes after 4 s, or 240 frames, and 240 × 0.01 = 2.4; the tolerance is one and a
    // half frames' worth.
    EXPECT_NEAR(material->color().a, 2.4f, 0.015f);
    EXPECT_EQ(material->color().r, 0.2f);
    EXPECT_EQ(material->color().b, 0.4f);
}

TEST_F(LoaderTest, TimedLoaderFadesThroughTheFaderAndNeedsOne) {
    {
        World world(Scene({kFader, R"({"id": "l", "name": "Loader", "components": [{"type": "TimedSceneLoader", "enabled": false}]})"}));
        ASSERT_TRUE(world.Load());
        // Switched off in the scene until something (the gate) turns it on.
        EXPECT_FALSE(StepUntilLoad(300));
        auto fader = game::ScreenFader::instance;
        EXPECT_FALSE(fader->busy);
        // Looked up by type name and cast to Behaviour, which is all that is needed to switch it
        // on.
        GameObject::Find("Loader")->GetComponent("TimedSceneLoader").As<engine::Behaviour>()->setEnabled(true);
        Step();
        EXPECT_TRUE(fader->busy);
        Step(62);
        EXPECT_FALSE(fader->busy);
        // The fade takes one second and the load comes at 2.1 s, so the screen is fully black in
        // between and the fader is free again.
        EXPECT_EQ(fader->canvasGroup->alpha(), 1.0f);
        auto seen = StepUntilLoad(200);
        ASSERT_TRUE(seen);
        EXPECT_TRUE(seen->background);
    }
    SetUp();
    World world(Scene({R"({"id": "l", "components": [{"type": "TimedSceneLoader"}]})"}));
    ASSERT_TRUE(world.Load());
    LogCapture log;
    EXPECT_FALSE(StepUntilLoad(300));
    // One error in 300 frames: the sequence ends at the missing fader and does not try again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(LoaderTest, SceneIndexLoaderLoadsOnTheNextFrameWhenCalled) {
    World world(Scene({R"({"id": "l", "name": "L", "components": [{"type": "SceneIndexLoader", "targetScene": 9}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    GameObject::Find("L")->GetComponent<game::SceneIndexLoader>()->LoadConfiguredScene();
    Step();
    // Reads the active scene rather than a pending request, since one frame after the call the
    // load has already been carried out.
    EXPECT_EQ(levels_test::ActiveScene(), 9);
}

TEST_F(LoaderTest, ContinueLoaderCreatesTheFlagAndWaitsForIt) {
    World world(Scene({R"({"id": "c", "components": [{"type": "ContinueLoader", "targetScene": 4}]})"}));
    ASSERT_TRUE(world.Load());
    // Makes sure the key is absent beforehand, so its presence later must be the loader's doing.
    ASSERT_FALSE(PlayerPrefs::HasKey(game::PrefGameStarted));
    EXPECT_FALSE(StepUntilLoad(120));
    EXPECT_TRUE(PlayerPrefs::HasKey(game::PrefGameStarted));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGameStarted, -1), 0);
    PlayerPrefs::SetInt(game::PrefGameStarted, 1);
    // A single frame is enough: the loader keeps looking at the flag and reacts on the first frame
    // after it changes.
    auto seen = StepUntilLoad(1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target, 4);
    EXPECT_FALSE(seen->background);
}

TEST_F(LoaderTest, StartedFlagSetterMarksAGameAtStart) {
    World world(Scene({R"({"id": "c", "components": [{"type": "ContinueLoader", "targetScene": 4}]})",
                       R"({"id": "s", "components": [{"type": "StartedFlagSetter"}]})"}));
    ASSERT_TRUE(world.Load());
    // The flag is set by another object's Start in the very first frame, and the loader already
    // acts on it in that frame.
    auto seen = StepUntilLoad(1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target, 4);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGameStarted), 1);
}

TEST_F(LoaderTest, SkipCountsHeldFramesOnceEachAndNeverResets) {
    // Frames 1-100: two skip buttons at once (one count a frame); 101-199: the second fire
    // button; 200-300: nothing; from 301: Jump.
    Script("0 button " + std::string(game::SkipButtonA) + " down\n" +  //
           "0 button " + game::SkipButtonB + " down\n" +                 //
           AtFrame(101) + " button " + game::SkipButtonA + " up\n" +     //
           AtFrame(101) + " button " + game::SkipButtonB + " up\n" +     //
           AtFrame(101) + " button " + game::SecondaryFireButton + " down\n" +
           AtFrame(200) + " button " + game::SecondaryFireButton + " up\n" +
           AtFrame(301) + " button " + game::Jump + " down\n");
    World world(Scene({R"({"id": "s", "name": "Skip", "components": [{"type": "SkipToScene", "targetScene": 11}]})"}));
    ASSERT_TRUE(world.Load());
    auto skip = GameObject::Find("Skip")->GetComponent<game::SkipToScene>();
    // Two buttons held for 100 frames count 100, not 200. AtFrame(101) is 100.5 / 60 = 1.675 s,
    // halfway between two frames, so rounding cannot shift the release to a neighbouring frame.
    Step(100);
    EXPECT_EQ(skip->count, 100);
    Step(200);
    // Frames 101 to 199 add 99. The idle frames from 200 to 300 neither add to the count nor clear
    // it.
    EXPECT_EQ(skip->count, 199);
    EXPECT_LT(engine::Runtime::Get().pendingScene(), 0);
    auto seen = StepUntilLoad(1);
    ASSERT_TRUE(seen);
    // Frame 301 is the 200th counted frame, and the scene is asked for in that same frame.
    EXPECT_EQ(seen->frame, 301);
    EXPECT_EQ(seen->target, 11);
    EXPECT_FALSE(seen->background);
}

// --- portal and exits ---

std::string PortalScene(const std::string& portalFields) {
    // portalFields is pasted into the LevelPortal object after its last field, so it must be empty
    // or begin with a comma.
    return Scene({kFader, R"({"id": "p", "name": "Portal", "components": [
        {"type": "AudioSource", "clip": "ding", "playOnAwake": false},
        {"type": "LevelPortal", "targetScene": 5)" + portalFields + "}]}"});
}

TEST_F(LoaderTest, PortalFadesPlaysAndLoadsInTheBackgroundOnce) {
    World world(PortalScene(""));
    ASSERT_TRUE(world.Load());
    Step();
    auto portal = GameObject::Find("Portal")->GetComponent<game::LevelPortal>();
    ASSERT_TRUE(portal->sound);  // its own source, taken in Awake
    LogCapture log;
    double contact = engine::Time::timeAsDouble();
    // Called directly, without the frame loop's error boundary, so an exception would fail the
    // test instead of being logged.
    portal->OnTriggerEnter(Toucher(game::InteractTag));
    EXPECT_TRUE(portal->busy);
    EXPECT_TRUE(game::ScreenFader::instance->busy);
    EXPECT_EQ(Plays("Portal"), 1);
    EXPECT_TRUE(log.Contains("loading scene 5"));
    Step(30);
    // Emptied so that the next check sees just what the second contact logs, which must be
    // nothing.
    log.Clear();
    portal->OnTriggerEnter(Toucher(game::InteractTag));
    EXPECT_TRUE(log.entries().empty());
    auto seen = StepUntilLoad(200);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target, 5);
    EXPECT_TRUE(seen->background);
    // The second contact came half a second in; had it restarted the wait, the load would come at
    // 2.5 s.
    EXPECT_NEAR(seen->time - contact, 2.0, kFrame + 1e-6);  // fade duration + 1 s
    EXPECT_EQ(Plays("Portal"), 1);
}

TEST_F(LoaderTest, PortalIgnoresOtherCollidersAndClearBusyRearmsIt) {
    World world(PortalScene(""));
    ASSERT_TRUE(world.Load());
    Step();
    auto portal = GameObject::Find("Portal")->GetComponent<game::LevelPortal>();
    LogCapture log;
    portal->OnTriggerEnter(Toucher(game::PlayerTag));
    // The wrong collider is noted with one log entry and has no other effect.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_FALSE(portal->busy);
    EXPECT_EQ(Plays("Portal"), 0);
    // More than three seconds, past the two an accepted contact would need.
    EXPECT_FALSE(StepUntilLoad(200));
    portal->OnTriggerEnter(Toucher(game::InteractTag));
    portal->ClearBusy();
    portal->OnTriggerEnter(Toucher(game::InteractTag));
    // Without ClearBusy the second contact would be ignored and the sound played once.
    EXPECT_EQ(Plays("Portal"), 2);
}

TEST_F(LoaderTest, PortalWithoutAFaderStaysDeadAndSilent) {
    World world(Scene({R"({"id": "p", "name": "Portal", "components": [
        {"type": "AudioSource", "clip": "ding", "playOnAwake": false}, {"type": "LevelPortal", "targetScene": 5}]})"}));
    ASSERT_TRUE(world.Load());
    Step();
    auto portal = GameObject::Find("Portal")->GetComponent<game::LevelPortal>();
    LogCapture log;
    portal->OnTriggerEnter(Toucher(game::InteractTag));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The portal marks itself busy before it finds the fader missing and does not undo that, so
    // further contacts are ignored. The sound would have come after the fade, hence no plays.
    EXPECT_TRUE(portal->busy);
    EXPECT_EQ(Plays("Portal"), 0);
    EXPECT_FALSE(StepUntilLoad(300));
}

std::string ExitScene(const std::string& type, const std::string& fields, bool fadeHasRamp = true) {
    // An empty component list keeps the fade object itself, so the reference to it is valid and
    // just the ramp is missing.
    std::string fade = fadeHasRamp ? R"([{"type": "AlphaRampUp", "enabled": false}])" : "[]";
    return Scene({R"({"id": "snd", "name": "ExitSound", "components": [{"type": "AudioSource", "clip": "ding", "playOnAwake": false}]})",
                  R"({"id": "fade", "name": "ExitFade", "components": )" + fade + "}",
                  R"({"id": "x", "name": "Exit", "components": [{"type": ")" + type +
                      R"(", "soundObject": {"ref": "snd"}, "fadeObject": {"ref": "fade"}, "targetScene": 8)" +
                      fields + "}]}"});
}

TEST_F(LoaderTest, LevelExitsFadeInPlayAndLoadAfterTheirDelay) {
    for (const char* type : {"LevelExitTrigger1", "LevelExitTrigger2"}) {
        SCOPED_TRACE(type);
        SetUp();
        World world(ExitScene(type, ""));
        ASSERT_TRUE(world.Load());
        Step();
        // Fetched by type name and cast to the common base, so the same steps serve both kinds of
        // exit.
        auto exit = GameObject::Find("Exit")->GetComponent(type).As<game::LevelExitTrigger>();
        auto ramp = GameObject::Find("ExitFade")->GetComponent<AlphaRampUp>();
        exit->OnTriggerEnter(Toucher(game::PlayerTag));
        EXPECT_FALSE(exit->triggered);
        EXPECT_FALSE(StepUntilLoad(200));
        // Taken after the refused contact and its 200 frames, so the two seconds are measured from
        // the contact that counts.
        double contact = engine::Time::timeAsDouble();
        exit->OnTriggerEnter(Toucher(game::InteractTag));
        EXPECT_TRUE(ramp->enabled());
        EXPECT_EQ(Plays("ExitSound"), 1);
        Step(60);
        // A second contact plays again and does not restart the count.
        exit->OnTriggerEnter(Toucher(game::InteractTag));
        // Unlike the portal, an exit plays its sound again on a repeated contact.
        EXPECT_EQ(Plays("ExitSound"), 2);
        auto seen = StepUntilLoad(200);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->target, 8);
        EXPECT_FALSE(seen->background);
        // The second contact came at one second; a restarted count would load at 3.0 s instead of
        // 2.0 s.
        EXPECT_NEAR(seen->time - contact, 2.0, kFrame + 1e-4);
    }
}

TEST_F(LoaderTest, LevelExitWithoutItsFadeStillLoads) {
    // Errors and plays go together: with the fade left off on purpose the sound plays and nothing
    // is logged, while a missing ramp stops the contact before the sound. The load follows in both
    // cases, so the countdown does not depend on the handler finishing.
    struct Case {
        const char* name;
        std::string fields;
        bool fadeHasRamp;
        int errors;
        int plays;
    } cases[] = {
        {"leave fade off", R"(, "leaveFadeOff": true)", true, 0, 1},
        {"fade object without a ramp", "", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        World world(ExitScene("LevelExitTrigger1", c.fields, c.fadeHasRamp));
        ASSERT_TRUE(world.Load());
        Step();
        auto exit = GameObject::Find("Exit")->GetComponent<game::LevelExitTrigger1>();
        LogCapture log;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // The call is made outside the error boundary, so the null reference is caught here and
        // logged by hand, which lets both cases count errors the same way.
        try {
            exit->OnTriggerEnter(Toucher(game::InteractTag));
        } catch (const engine::NullReferenceError&) {
            engine::Debug::LogError("null reference");  // what the frame's boundary would log
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        EXPECT_EQ(Plays("ExitSound"), c.plays);
        // In the second case there is no ramp to look at; in the first it must still be off.
        if (auto ramp = GameObject::Find("ExitFade")->GetComponent<AlphaRampUp>()) {
            EXPECT_FALSE(ramp->enabled());
        }
        auto seen = StepUntilLoad(200);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->target, 8);
    }
}

// --- the start prompt ---

std::string PromptScene(bool setterAfterPrompt) {
    std::string texts;
    // Each text object ends with a comma because the prompt is appended directly behind the last
    // one.
    for (const char* t : {"t1", "t2", "t3"})
        texts += std::string(R"({"id": ")") + t + R"(", "name": ")" + t +
                 R"(", "components": [{"type": "TextMesh", "text": "old"}]},)";
    std::string prompt = R"({"id": "prompt", "name": "Prompt", "components": [{"type": "StartPrompt",
        "firstText": {"ref": "t1"}, "secondText": {"ref": "t2"}, "thirdText": {"ref": "t3"}}]})";
    std::string setter = R"({"id": "s", "components": [{"type": "StartedFlagSetter"}]})";
    // The setter stands behind the prompt, so that its Start runs later in the same frame. The
    // fader comes first, followed by a comma, and StartPromptWithoutAFaderNeverLoads relies on
    // that.
    return Scene({kFader, texts + prompt + (setterAfterPrompt ? "," + setter : std::string())});
}

TEST_F(LoaderTest, StartPromptFrameByFrame) {
    struct Case {
        const char* name;
        int flag;               // PrefGameStarted before the scene
        bool setterAfterPrompt;  // another Start in the same frame sets the flag
        int downFrame;          // MoveVertical pushed down from this frame (0: never)
        // after frame 2:
        bool loading, chosen, active;
        bool loads;  // scene 4 in the background, 1 s after frame 2
    } cases[] = {
        {"saved game, no input", 1, false, 0, true, false, true, true},
        {"flag set by a later Start in the first frame", 0, true, 0, true, false, true, true},
        {"saved game, pushed down on frame 2", 1, false, 2, false, false, false, false},
        {"saved game, pushed down while the load waits", 1, false, 30, true, false, true, false},
        {"no saved game", 0, false, 0, false, true, true, false},
        {"no saved game, pushing does nothing", 0, false, 2, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A flag of 0 leaves the key unset, so those cases begin with no saved game at all. SetUp
        // must come first, or it would undo this and the script below.
        if (c.flag) PlayerPrefs::SetInt(game::PrefGameStarted, c.flag);
        // For frame 2 the event time is 1.5 / 60 = 0.025 s, after the first frame and before the
        // second.
        if (c.downFrame) Script(AtFrame(c.downFrame) + " player0 " + game::MoveVertical + " -1\n");
        World world(PromptScene(c.setterAfterPrompt));
        ASSERT_TRUE(world.Load());
        auto promptObject = GameObject::Find("Prompt");
        auto prompt = promptObject->GetComponent<game::StartPrompt>();
        auto first = GameObject::Find("t1");

        Step();  // frame 1: Start, then the recheck; nothing is decided
        EXPECT_EQ(prompt->option, 1);
        EXPECT_TRUE(prompt->rechecked);
        // Even with the flag already stored, the first frame decides nothing. That leaves room for
        // a Start that runs after the prompt's to set the flag, as in the second case.
        EXPECT_FALSE(prompt->loading || prompt->chosen);
        engine::Vector3 s = first->transform().localScale();
        EXPECT_EQ(s.z, 0.2f);  // depth never pulses
        // Depth stays at the base size, so the difference is the pulse alone: between 0 and 0.025,
        // the same in width and height.
        EXPECT_GE(s.x - s.z, 0.0f);
        EXPECT_LE(s.x - s.z, 0.025f);
        EXPECT_EQ(s.x, s.y);

        Step();  // frame 2: the decision
        EXPECT_EQ(prompt->loading, c.loading);
        EXPECT_EQ(prompt->chosen, c.chosen);
        EXPECT_EQ(promptObject->activeSelf(), c.active);

        auto seen = StepUntilLoad(200);
        EXPECT_EQ(seen.has_value(), c.loads);
        if (seen) {
            EXPECT_EQ(seen->target, 4);
            EXPECT_TRUE(seen->background);
            // The decision falls on frame 2 and the wait is one second, so the request comes at
            // about 1.033 s.
            EXPECT_NEAR(seen->time, 2 * kFrame + 1.0, kFrame + 1e-4);
        }
        if (c.downFrame == 30) {
            // The fade ran on the prompt, so hiding it stopped the fade too.
            EXPECT_FALSE(promptObject->activeSelf());
            EXPECT_TRUE(game::ScreenFader::instance->busy);
            // The fade had run for less than half a second when the prompt was hidden, so it stops
            // partway and the fader stays busy.
            EXPECT_LT(game::ScreenFader::instance->canvasGroup->alpha(), 1.0f);
        }
    }
}

TEST_F(LoaderTest, ResetPromptRestoresTheTextsAndForgetsTheSavedGame) {
    PlayerPrefs::SetInt(game::PrefGameStarted, 1);
    World world(PromptScene(false));
    ASSERT_TRUE(world.Load());
    auto prompt = GameObject::Find("Prompt")->GetComponent<game::StartPrompt>();
    Step();
    // Fetched while the object is still active: after the reset Find no longer returns it, but its
    // scale can be read through this reference.
    auto t2 = GameObject::Find("t2");
    // Moved off its starting value by hand, so that the return to 1 is a real change.
    prompt->option = 2;
    prompt->ResetPrompt();
    EXPECT_TRUE(t2->transform().localScale() == engine::Vector3(0.075f, 0.075f, 0.075f));
    EXPECT_EQ(prompt->option, 1);
    EXPECT_FALSE(prompt->savedGame);
    EXPECT_TRUE(prompt->rechecked);
    auto t1 = GameObject::Find("t1");
    EXPECT_FALSE(GameObject::Find("t2"));  // hidden
    // The scene gave the texts "old", so the default text must have been written by the prompt.
    EXPECT_EQ(t1->GetComponent<engine::TextMesh>()->text(), game::PromptDefaultText);
    EXPECT_EQ(GameObject::Find("t3")->GetComponent<engine::TextMesh>()->text(), game::PromptDefaultText);
    EXPECT_TRUE(t1->transform().localScale() == engine::Vector3(0.1f, 0.1f, 0.1f));
    // Without the saved game the next frame settles as chosen, and nothing loads.
    EXPECT_FALSE(StepUntilLoad(200));
    EXPECT_TRUE(prompt->chosen);
}

TEST_F(LoaderTest, StartPromptWithoutAFaderNeverLoads) {
    PlayerPrefs::SetInt(game::PrefGameStarted, 1);
    std::string scene = PromptScene(false);
    // The extra character is the comma behind the fader; left in place, it would make the JSON
    // invalid. The search needs the fader's text unchanged in the scene: if it were not found,
    // replace would throw.
    scene.replace(scene.find(kFader), std::string(kFader).size() + 1, "");
    World world(scene);
    ASSERT_TRUE(world.Load());
    LogCapture log;
    EXPECT_FALSE(StepUntilLoad(200));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The prompt has decided to load and stays in that state: the missing fader ends the sequence
    // with one error, before the request for the scene.
    EXPECT_TRUE(GameObject::Find("Prompt")->GetComponent<game::StartPrompt>()->loading);
}

}  // namespace
