// The legacy Animation: replay rules, stopping, cross-fades, state handles, and scene placement.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_system.h"
#include "engine/core/debug.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"

using namespace engine;

namespace {

// Sixty frames to the second, so a frame count turns into clip time by n / 60: 12 frames are 0.2 s
// and 30 are 0.5 s.
constexpr double kStep = 1.0 / 60.0;

void Frames(int n) { Runtime::Get().RunFrames(n, kStep); }

// Loads four clips for each test: Idle and Run loop, Hold clamps at its end, and Throw names no
// wrap mode, so it plays once and stops.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::FreshRun();
        // Recording goes on before a clip is played, because the replay test counts the records
        // left by its Play calls.
        AnimationSystem::SetRecording(true);
        std::string error;
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
            "Idle": {"type": "AnimationClip", "length": 1.0, "wrapMode": "Loop"},
            "Run": {"type": "AnimationClip", "length": 0.5, "wrapMode": "Loop"},
            "Throw": {"type": "AnimationClip", "length": 0.5},
            "Hold": {"type": "AnimationClip", "length": 0.2, "wrapMode": "ClampForever"}}})"),
                                                       "assets", error))
            << error;
    }

    // Builds a one-object scene whose default clip is Idle, then finds the component again by
    // object name. A test that spawns twice therefore has to pass a second name. The name is
    // pasted into the JSON as it is, so it must not hold quotes or backslashes.
    Ref<Animation> Spawn(bool playAutomatically = false, const std::string& name = "Thrower") {
        std::string error;
        std::string scene = R"({"objects": [{"id": "t", "name": ")" + name + R"(", "components": [
            {"type": "Animation", "clip": "Idle", "clips": ["Run", "Throw", "Hold"], "playAutomatically": )" +
                            std::string(playAutomatically ? "true" : "false") + "}]}]}";
        EXPECT_TRUE(SceneLoader::Spawn(scene, error)) << error;
        return GameObject::Find(name)->GetComponent<Animation>();
    }
};

TEST_F(AnimationTest, PlayingAClipThatIsPlayingDoesNotRewindIt) {
    Ref<Animation> anim = Spawn();
    ASSERT_TRUE(anim->Play("Run"));
    Frames(12);
    EXPECT_NEAR((*anim)["Run"].time(), 0.2f, 1e-5);
    ASSERT_TRUE(anim->Play("Run", PlayMode::StopAll));  // as a shooter does every frame
    Frames(3);
    // 12 + 3 frames are 0.25 s, half of the 0.5 s clip. Had the second Play rewound the clip, only
    // 3 frames, 0.05 s, would show.
    EXPECT_NEAR((*anim)["Run"].time(), 0.25f, 1e-5);
    EXPECT_NEAR((*anim)["Run"].normalizedTime(), 0.5f, 1e-4);
    Frames(30);
    EXPECT_TRUE(anim->IsPlaying("Run")) << "a looping clip plays on";
    // After 45 frames the state stands at 0.75 s, or 1.5 clip lengths: a looping state's time runs
    // on and is not wrapped back into 0 to 1.
    EXPECT_GT((*anim)["Run"].normalizedTime(), 1.0f);

    // Started once, so recorded once.
    int runs = 0;
    for (const auto& r : AnimationSystem::Records()) runs += r.state == "Run" && r.component == "Animation";
    EXPECT_EQ(runs, 1);
}

TEST_F(AnimationTest, AFinishedClipStopsAndPlaysAgainFromTheStart) {
    Ref<Animation> anim = Spawn();
    anim->Play("Throw");
    // 29 frames are 0.483 s, just short of the end, and two more make 0.517 s. Checking on either
    // side of frame 30 keeps rounding at exactly 0.5 s from deciding the result.
    Frames(29);
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    Frames(2);  // past its 0.5 s
    EXPECT_FALSE(anim->IsPlaying("Throw"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ((*anim)["Throw"].time(), 0.0f) << "rewound when it stopped";

    anim->Play("Throw");
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    // A single frame leaves exactly one step on the clock, which shows that the second run began
    // at zero.
    Frames(1);
    EXPECT_NEAR((*anim)["Throw"].time(), 1.0f / 60.0f, 1e-5);

    // A clamped clip holds its end and counts as playing.
    anim->Play("Hold");
    // 30 frames are 0.5 s, well past Hold's 0.2 s, so a clip that stopped at its end would no
    // longer count as playing.
    Frames(30);
    EXPECT_TRUE(anim->IsPlaying("Hold"));
    EXPECT_FALSE(anim->IsPlaying("Throw")) << "the new clip stopped the old one";
}

// Play without a mode stops only the clips on the same layer; StopAll reaches across layers. No
// frame runs here, so the changes have to show as soon as each call returns.
TEST_F(AnimationTest, PlayModesStopTheLayerOrEverything) {
    Ref<Animation> anim = Spawn();
    (*anim)["Throw"].setLayer(1);
    anim->Play("Run");
    anim->Play("Throw");
    EXPECT_TRUE(anim->IsPlaying("Run")) << "another layer is left alone";
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    // Idle and Run share the default layer, so Run gives way, while Throw on layer 1 plays on.
    anim->Play("Idle");
    EXPECT_FALSE(anim->IsPlaying("Run"));
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    // Idle would stop under the default mode too; it is Throw, on the other layer, that shows
    // StopAll at work.
    anim->Play("Run", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->IsPlaying("Throw"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ((*anim)["Run"].time(), 0.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsOverThreeTenthsByDefault) {
    Ref<Animation> anim = Spawn();
    anim->Play("Idle");
    Frames(1);
    anim->CrossFade("Run");
    EXPECT_TRUE(anim->IsPlaying("Run"));
    // The incoming clip counts as playing from the call on, although its weight starts at zero and
    // only grows as frames pass.
    EXPECT_FLOAT_EQ((*anim)["Run"].weight(), 0.0f);
    Frames(9);  // 0.15 s: half way
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_NEAR((*anim)["Run"].weight(), 0.5f, 1e-3);
    EXPECT_NEAR((*anim)["Idle"].weight(), 0.5f, 1e-3);
    // 18 frames are the whole 0.3 s fade: the outgoing clip is stopped once the fade is complete,
    // and not merely left at weight zero.
    Frames(9);  // 0.3 s
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_FLOAT_EQ((*anim)["Run"].weight(), 1.0f);
    EXPECT_NEAR((*anim)["Run"].time(), 0.3f, 1e-4) << "the new clip played during the fade";
}

TEST_F(AnimationTest, StatesAdvanceByTheirSpeedWhileTheComponentIsEnabled) {
    Ref<Animation> anim = Spawn();
    anim->Play("Run");
    (*anim)["Run"].setSpeed(2.0f);
    // Six frames are 0.1 s, doubled by the speed to 0.2 s of clip time.
    Frames(6);
    EXPECT_NEAR((*anim)["Run"].time(), 0.2f, 1e-5);
    anim->setEnabled(false);
    Frames(6);
    EXPECT_NEAR((*anim)["Run"].time(), 0.2f, 1e-5);
    anim->setEnabled(true);
    // Three frames at double speed add 0.1 s to the 0.2 s held while disabled; the six disabled
    // frames are not made up.
    Frames(3);
    EXPECT_NEAR((*anim)["Run"].time(), 0.3f, 1e-5);

    // Played backwards from its start, a clip that does not loop is over at once.
    (*anim)["Throw"].setSpeed(-1.0f);
    anim->Play("Throw");
    Frames(1);
    EXPECT_FALSE(anim->IsPlaying("Throw"));
    (*anim)["Throw"].setNormalizedTime(1.0f);
    anim->Play("Throw");
    // Play starts from the time set beforehand, here the clip's end at 0.5 s. 15 frames backwards
    // take off 0.25 s and leave 0.25 s, so the clip is still running.
    Frames(15);
    EXPECT_TRUE(anim->IsPlaying("Throw"));
    EXPECT_NEAR((*anim)["Throw"].time(), 0.25f, 1e-5);
}

TEST_F(AnimationTest, UnknownNamesWarnAndTheIndexerGivesNoState) {
    Ref<Animation> anim = Spawn();
    LogCapture log;
    EXPECT_FALSE(anim->Play("Fly"));
    anim->CrossFade("Fly");
    EXPECT_FALSE(anim->IsPlaying("Fly"));
    EXPECT_FALSE(anim->isPlaying());
    // The count is exact, so the two queries in between must stay silent: asking whether an
    // unknown clip is playing is no cause for a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // the play and the cross-fade
    EXPECT_TRUE(log.Contains("'Fly'"));
    // No state to write to: the caller's callback stops there and the frame loop reports it.
    EXPECT_THROW((*anim)["Fly"], engine::NullReferenceError);
    Frames(1);

    // A component added in code has no clips, so Play without a name has nothing to fall back on
    // and warns in words of its own.
    Animation* bare = GameObject::Create("Bare")->AddComponent<Animation>().get();
    EXPECT_FALSE(bare->Play());
    EXPECT_TRUE(log.Contains("no default clip"));
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipOnActivation) {
    Ref<Animation> anim = Spawn(true);
    EXPECT_TRUE(anim->isPlaying()) << "a look at the component catches up before the first frame";
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // Run takes over from Idle first, so that the activation below has a different clip to
    // replace.
    anim->Play("Run");
    Frames(1);
    anim->gameObject().SetActive(false);
    // Activating the object again starts the default clip afresh instead of resuming Run, which
    // was playing when the object was switched off.
    anim->gameObject().SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->IsPlaying("Run"));

    Ref<Animation> still = Spawn(false, "Still");
    Frames(1);
    EXPECT_FALSE(still->isPlaying());
}

TEST_F(AnimationTest, SceneClipsMustBeKnownAnimationClips) {
    std::string loaded;
    // The sound joins the clips loaded in SetUp without replacing them; the Spawn at the end of
    // this test still finds all four.
    ASSERT_TRUE(AssetDatabase::Instance().LoadJson(
        Json::parse(R"({"assets": {"Beep": {"type": "AudioClip", "length": 1}}})"), "more", loaded))
        << loaded;
    struct Case {
        const char* fields;
        const char* field;
        const char* message;
    };
    // Each row is a fragment pasted into an Animation component, with the field and the reason the
    // error has to name.
    const Case cases[] = {
        {R"("clips": ["Run", "Ran"])", "field 'clips'", "unknown asset 'Ran'"},
        {R"("clip": "Walk")", "field 'clip'", "unknown asset 'Walk'"},
        {R"("clip": "Beep")", "field 'clip'", "is a AudioClip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        EXPECT_FALSE(SceneLoader::Spawn(std::string(R"({"objects": [{"id": "a", "components": [
            {"type": "Animation", )") + c.fields + "}]}]}",
                                        error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    Ref<Animation> anim = Spawn();
    // The default clip counts along with the three in the list: Idle, Run, Throw and Hold.
    EXPECT_EQ(anim->GetClipCount(), 4);
    EXPECT_FLOAT_EQ((*anim)["Throw"].length(), 0.5f);
    EXPECT_EQ((*anim)["Hold"].wrapMode(), WrapMode::ClampForever);
}

}  // namespace

namespace {

TEST_F(AnimationTest, PlayWithoutANamePlaysTheDefaultClipByTheSameRules) {
    Ref<Animation> anim = Spawn();
    ASSERT_TRUE(anim->Play("Run"));
    Frames(6);
    ASSERT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FALSE(anim->IsPlaying("Run")) << "the default clip stops the others of its layer";
    Frames(12);
    ASSERT_TRUE(anim->Play());  // already playing: goes on
    Frames(3);
    // Idle has run 12 + 3 frames, 0.25 s; a rewind by the second Play would have left 0.05 s.
    EXPECT_NEAR((*anim)["Idle"].time(), 0.25f, 1e-5);
}

}  // namespace
