// Animator: state switches that land on the next frame, time and speed, blends,
// layers, parameters, and how the Animator reads from scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"

using namespace engine;

namespace {

// Expected times below are frame counts over 60. Thirty frames make 0.5 s, one full pass of the
// 0.5 s Walk clip, so its normalized time reads 1. A different step would break most of the
// numeric checks and the frame counts chosen to stop just before or after a switch.
constexpr double kStep = 1.0 / 60.0;

// Runs whole frames, each with Update first and the animation update after it. A request made
// between calls therefore lands during the first frame run here.
void Frames(int n) { Runtime::Get().RunFrames(n, kStep); }

// Game code calls the Animator from Update; this runs a hook there.
class Driver : public MonoBehaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // An empty std::function throws when called, so a Driver without a hook has to skip the
        // call.
        if (onUpdate) onUpdate();
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // Recording has to be on before anything spawns, because entering the default states is
    // recorded too. One test calls this again by hand to give each of its cases a new world.
    void SetUp() override {
        engine::testing::FreshRun();
        AnimationSystem::SetRecording(true);
        std::string error;
        // Looping is written in two ways, "loop": true for Idle and "wrapMode" for Walk, so both
        // spellings get loaded. Jump and Throw give neither and do not loop. The four lengths all
        // differ, so a length read back from a state tells which clip it plays.
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {
            "Idle": {"type": "AnimationClip", "length": 1.0, "loop": true},
            "Walk": {"type": "AnimationClip", "length": 0.5, "wrapMode": "Loop"},
            "Jump": {"type": "AnimationClip", "length": 0.4},
            "Throw": {"type": "AnimationClip", "length": 0.6}}})"),
                                                       "assets", error))
            << error;
    }

    // A hero with a base layer (Idle, Walk, Jump) and a throw layer; `animator` is
    // the Animator's fields with the layers left out.
    Ref<Animator> SpawnHero(const std::string& animator = "") {
        // The text in `animator` is pasted directly before "layers", so it must be empty or end
        // with a comma. The check is an EXPECT because ASSERT macros can only return from void
        // functions.
        std::string error;
        std::string scene = R"({"objects": [{"id": "hero", "name": "Hero", "components": [
            {"type": "Animator", )" + animator + R"( "layers": [
                {"states": ["Idle", "Walk", "Jump"]},
                {"name": "Throw Layer", "states": ["Throw"]}]}]}]})";
        EXPECT_TRUE(SceneLoader::Spawn(scene, error)) << error;
        return GameObject::Find("Hero")->GetComponent<Animator>();
    }

    // Gives the name of the state a layer is in. During a blend that is still the state being
    // left.
    static std::string Current(const Ref<Animator>& a, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).name;
    }
};

// Update runs before the animation update. A Play made in frame 3's Update is therefore unseen for
// the rest of that Update, lands later in frame 3, and is first read back by the hook in frame 4.
TEST_F(AnimatorTest, PlayShowsTheOldStateInItsFrameAndTheNewOneFromTheNext) {
    Ref<Animator> hero = SpawnHero();
    auto driver = hero->gameObject().AddComponent<Driver>();
    std::vector<std::string> seen;  // the current state at the start of each frame's Update
    std::string sameFrame;
    // The hook captures the test's locals by reference, so frames may run only while those locals
    // are in scope.
    driver->onUpdate = [&] {
        seen.push_back(Current(hero));
        if (Time::frameCount() == 3) {
            hero->Play("Jump", 0, 0.0f);
            sameFrame = Current(hero);
        }
    };
    Frames(5);
    EXPECT_EQ(sameFrame, "Idle");
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "Idle", "Idle", "Jump", "Jump"}));

    // Every state entered is on record: the default ones when the hero came in, then Jump.
    const auto& records = AnimationSystem::Records();
    // Two entries come from the spawn, Idle on layer 0 and Throw on layer 1, and one from Play.
    // The size is asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].state, "Idle");
    EXPECT_EQ(records[1].layer, 1);
    EXPECT_EQ(records[1].state, "Throw");
    EXPECT_EQ(records[2].object, "Hero");
    EXPECT_EQ(records[2].component, "Animator");
    EXPECT_EQ(records[2].layer, 0);
    EXPECT_EQ(records[2].state, "Jump");
    // The record carries the frame in which the switch landed, which is the frame of the Play call
    // and one before the hook first sees Jump.
    EXPECT_EQ(records[2].frame, 3);
}

// Normalized time grows by the step times every speed, divided by the clip length. The reported
// length takes in only the state's own speed and multiplier: at multiplier 3 it is 0.5 / 3 s,
// while an animator speed of 2 leaves it at 0.5 s.
TEST_F(AnimatorTest, NormalizedTimeGrowsWithTheSpeedsAndPassesOne) {
    struct Case {
        const char* what;
        float animatorSpeed;
        const char* walkState;  // how the layer lists Walk
        // Minus one works as the unset mark because the cases use no negative multipliers. The
        // parameter is then never created, which differs from setting it to 0.
        float multiplier;       // the AnimWalkSpeed parameter, < 0 for unset
        float normalizedTime;   // after 0.5 s of game time (one pass of Walk at speed 1)
        float length;
    };
    // The last case guards a special rule. GetFloat reads an unset parameter as 0, but as a speed
    // multiplier it has to count as 1, or the state would stand still.
    const Case cases[] = {
        {"plain", 1.0f, R"("Walk")", -1, 1.0f, 0.5f},
        {"animator speed", 2.0f, R"("Walk")", -1, 2.0f, 0.5f},
        {"state speed", 1.0f, R"({"name": "Walk", "speed": 0.5})", -1, 0.5f, 1.0f},
        {"multiplier", 1.0f, R"({"name": "Walk", "speedParameter": "AnimWalkSpeed"})", 3.0f, 3.0f, 0.5f / 3.0f},
        {"unset multiplier", 1.0f, R"({"name": "Walk", "speedParameter": "AnimWalkSpeed"})", -1, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spawns an object named "A", so it needs a fresh world for Find to return its
        // own object and not the one from an earlier case.
        SetUp();
        std::string error;
        // Idle is listed first and so becomes the default state. Walk is entered only through the
        // Play below, which fixes the moment its time starts.
        ASSERT_TRUE(SceneLoader::Spawn(std::string(R"({"objects": [{"id": "a", "name": "A", "components": [
            {"type": "Animator", "speed": )") + std::to_string(c.animatorSpeed) +
                                           R"(, "layers": [{"states": ["Idle", )" + c.walkState + "]}]}]}]}",
                                       error))
            << error;
        auto a = GameObject::Find("A")->GetComponent<Animator>();
        // The scene declares no parameters, so this call creates the one that the state's
        // "speedParameter" names.
        if (c.multiplier >= 0) a->SetFloat("AnimWalkSpeed", c.multiplier);
        a->Play("Walk", 0, 0.0f);
        // The frame in which Play lands already advances the new state by a full step, so 30
        // frames give exactly 0.5 s of Walk.
        Frames(30);
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Walk"));
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-4);
        EXPECT_NEAR(info.length, c.length, 1e-5);
        EXPECT_TRUE(info.loop);
    }
}

// Leaving out the time means "be in this state", and a layer already there carries on. Giving a
// time, even 0, is a real restart and adds a record.
TEST_F(AnimatorTest, PlayingTheCurrentStateGoesOnUnlessATimeIsGiven) {
    Ref<Animator> hero = SpawnHero();
    hero->Play("Walk", 0, 0.0f);
    Frames(15);
    EXPECT_NEAR(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    // Drops the entries for the default states and the first Walk, so the counts below cover only
    // the later calls.
    AnimationSystem::ClearRecords();

    hero->Play("Walk");  // from where it is
    Frames(1);
    // Fifteen frames before the call and one after it make 16 of the 30 frames in a pass. A
    // restart would have given 1/30.
    EXPECT_NEAR(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 30.0f, 1e-4);
    EXPECT_TRUE(AnimationSystem::Records().empty()) << "no new state was entered";

    hero->Play("Walk", 0, 0.0f);  // from the start
    Frames(1);
    EXPECT_NEAR(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 30.0f, 1e-4);
    EXPECT_EQ(AnimationSystem::Records().size(), 1u);

    hero->Play("Jump", -1, 0.5f);  // layer -1: the first layer that has it
    Frames(1);
    EXPECT_TRUE(hero->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // The given 0.5 is a normalized time, and the landing frame adds its own step on top: (1/60) /
    // 0.4 is about 0.042, so the result is near 0.542.
    EXPECT_NEAR(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + (1.0f / 60.0f) / 0.4f, 1e-4);
}

// A cross-fade is recorded when its blend starts, not when it ends, and the target's time runs
// from that first frame. The record count therefore stays at 1 through the whole test.
TEST_F(AnimatorTest, CrossFadeKeepsTheOldStateCurrentUntilTheBlendEnds) {
    Ref<Animator> hero = SpawnHero();
    Frames(1);
    AnimationSystem::ClearRecords();
    hero->CrossFade("Walk", 0.3f);
    EXPECT_FALSE(hero->IsInTransition(0)) << "nothing happens before the animation update";
    Frames(1);
    EXPECT_TRUE(hero->IsInTransition(0));
    EXPECT_EQ(Current(hero), "Idle");
    EXPECT_TRUE(hero->GetNextAnimatorStateInfo(0).IsName("Walk"));
    ASSERT_EQ(AnimationSystem::Records().size(), 1u);
    EXPECT_EQ(AnimationSystem::Records().back().state, "Walk");

    // A second cross-fade to where the layer is going changes nothing.
    hero->CrossFade("Walk", 0.3f);
    Frames(15);  // 16 frames of blend, 0.267 s
    EXPECT_TRUE(hero->IsInTransition(0));
    EXPECT_EQ(Current(hero), "Idle");
    // The checks sit at 16 and 19 frames. The 0.3 s blend ends at exactly 18, where rounding in
    // the summed steps could tip the result either way.
    Frames(3);  // 0.317 s
    EXPECT_FALSE(hero->IsInTransition(0));
    EXPECT_EQ(Current(hero), "Walk");
    // Walk played on during the blend.
    EXPECT_NEAR(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, (19.0f / 60.0f) / 0.5f, 1e-4);
    // With no blend running there is no next state, and the info comes back with an empty name.
    EXPECT_TRUE(hero->GetNextAnimatorStateInfo(0).name.empty());

    // Cross-fading to the current state is no blend at all.
    hero->CrossFade("Walk", 0.3f);
    Frames(1);
    EXPECT_FALSE(hero->IsInTransition(0));
    EXPECT_EQ(AnimationSystem::Records().size(), 1u);
}

// Each layer keeps its own current state, so two Play calls on different layers both land in the
// same frame. Layer 0 has no name in the scene and is called "Base Layer".
TEST_F(AnimatorTest, LayersHaveWeightsAndTheirOwnStates) {
    Ref<Animator> hero = SpawnHero();
    ASSERT_EQ(hero->layerCount(), 2);
    EXPECT_EQ(hero->GetLayerName(0), "Base Layer");
    EXPECT_EQ(hero->GetLayerIndex("Throw Layer"), 1);
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(1), 0.0f) << "later layers start at weight 0";

    hero->SetLayerWeight(1, 0.25f);
    // Unlike Play and CrossFade, a weight does not wait for the animation update, so it can be
    // read back without running a frame.
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(1), 0.25f) << "weights apply at once";

    hero->Play("Throw", 1, 0.0f);
    hero->Play("Walk", 0, 0.0f);
    Frames(1);
    EXPECT_EQ(Current(hero, 0), "Walk");
    EXPECT_EQ(Current(hero, 1), "Throw");
    // IsName takes the bare state name as well as the form "Layer.State". The short hash below
    // covers the state name alone.
    EXPECT_TRUE(hero->GetCurrentAnimatorStateInfo(1).IsName("Throw Layer.Throw"));
    EXPECT_FALSE(hero->GetCurrentAnimatorStateInfo(1).loop);
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(1).length, 0.6f);
    EXPECT_EQ(hero->GetCurrentAnimatorStateInfo(1).shortNameHash, Animator::StringToHash("Throw"));
}

// A bad call logs a warning and is dropped, leaving both layers as they were. Getters given a bad
// layer return a neutral value, 0 or an empty info.
TEST_F(AnimatorTest, BadNamesAndIndexesWarnAndChangeNothing) {
    Ref<Animator> hero = SpawnHero();
    Frames(1);
    AnimationSystem::ClearRecords();
    LogCapture log;
    hero->Play("Fly");
    hero->Play("Throw", 0);  // a state of another layer
    hero->CrossFade("Jump", 0.2f, 7);
    hero->SetLayerWeight(-2, 1.0f);
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(9), 0.0f);
    EXPECT_TRUE(hero->GetCurrentAnimatorStateInfo(4).name.empty());
    // An empty info matches no name, not even the empty string, so comparing it with an unset name
    // does not report a match.
    EXPECT_FALSE(hero->GetCurrentAnimatorStateInfo(4).IsName(""));
    // Play and CrossFade take effect in the animation update, so frames have to run before the
    // checks can show that nothing was left pending.
    Frames(2);
    // Each of the seven calls above with a bad name or index warns once. The two getter calls on
    // layer 4 count separately, and so does the weight read on layer 9.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    EXPECT_TRUE(log.Contains("'Fly'"));
    EXPECT_TRUE(log.Contains("invalid layer index 7"));
    EXPECT_EQ(Current(hero), "Idle");
    EXPECT_EQ(Current(hero, 1), "Throw");
    EXPECT_TRUE(AnimationSystem::Records().empty());
}

// The first Set call on a name creates the parameter and fixes its type. Later calls of another
// type warn and neither convert nor overwrite the value.
TEST_F(AnimatorTest, ParametersAreCreatedBySettingAndKeepTheirType) {
    Ref<Animator> a = SpawnHero();
    EXPECT_FALSE(a->HasParameter("Speed"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f) << "an unset parameter reads as zero";
    a->SetFloat("Speed", 2.5f);
    a->SetInteger("Count", 3);
    a->SetBool("Idle", true);
    a->SetTrigger("Pulse");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a->GetInteger("Count"), 3);
    EXPECT_TRUE(a->GetBool("Idle"));
    // Triggers have no getter of their own here and are read through GetBool.
    EXPECT_TRUE(a->GetBool("Pulse")) << "a trigger stays set until reset (no transition consumes it)";
    Frames(3);
    EXPECT_TRUE(a->GetBool("Pulse"));
    a->ResetTrigger("Pulse");
    EXPECT_FALSE(a->GetBool("Pulse"));

    LogCapture log;
    a->SetBool("Speed", true);     // a float stays a float
    a->SetFloat("Idle", 1.0f);     // a bool stays a bool
    // A read of the wrong type gives 0 and not a converted value, so the float 2.5 does not come
    // back as 2. It warns as well, which makes three warnings with the two refused writes.
    EXPECT_EQ(a->GetInteger("Speed"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(a->GetBool("Idle"));
}

// Both animators go through the same 15 frames at time scale 0. The one in normal mode gets no
// time at all, while the unscaled one gets the full step: 15/60 s over Walk's 0.5 s is 0.5.
TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    Ref<Animator> game = SpawnHero();
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "menu", "name": "Menu", "components": [
        {"type": "Animator", "updateMode": "UnscaledTime", "layers": [{"states": ["Walk"]}]}]}]})",
                                   error))
        << error;
    auto menu = GameObject::Find("Menu")->GetComponent<Animator>();
    Time::setTimeScale(0.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(game->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(menu->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
}

// Deactivating only freezes the animator, and its state can still be read. The reset to default
// states, time 0 and starting weights happens on activation, so game code has to set layer weights
// again after it.
TEST_F(AnimatorTest, ComingBackActiveStartsOverInTheDefaultStates) {
    Ref<Animator> hero = SpawnHero();
    hero->Play("Jump", 0, 0.0f);
    hero->SetLayerWeight(1, 1.0f);
    hero->SetFloat("Speed", 4.0f);
    Frames(2);
    hero->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(Current(hero), "Jump") << "an inactive animator stands still";
    hero->gameObject().SetActive(true);
    // No frame runs between SetActive and this check, so the reset has to happen inside the call.
    EXPECT_EQ(Current(hero), "Idle");
    EXPECT_FLOAT_EQ(hero->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(hero->GetFloat("Speed"), 4.0f) << "parameters are kept";
}

// The system walks a list of the animators that take part: a stale list would move one that
// is disabled or inactive, miss one that came back or came late, or touch a destroyed one.
TEST_F(AnimatorTest, OnlyAnimatorsThatTakePartAdvance) {
    Ref<Animator> hero = SpawnHero();
    auto rig = GameObject::Create("Rig");
    // With the hero under the rig, the rig's SetActive can take the animator out without touching
    // the hero's own flags.
    hero->transform().SetParent(&rig->transform());
    auto& system = AnimationSystem::Instance();
    // Idle is 1 s long, so its normalized time equals seconds played: 6 frames give 0.1.
    auto time = [&] { return hero->GetCurrentAnimatorStateInfo(0).normalizedTime; };
    Frames(6);
    EXPECT_NEAR(time(), 0.1f, 1e-4);
    EXPECT_EQ(system.liveCount(), 1u);

    struct Case {
        const char* what;
        // `on` has to undo everything `off` did, since the next case starts with the hero running
        // and listed once.
        std::function<void()> off, on;
    };
    // The third case combines both reasons to be out. Disabling an animator that is already
    // inactive must not upset the list, and enabling it under an inactive rig is not enough to
    // bring it back; only activating the rig completes the return.
    const Case cases[] = {
        {"disabled", [&] { hero->setEnabled(false); }, [&] { hero->setEnabled(true); }},
        {"its parent inactive", [&] { rig->SetActive(false); }, [&] { rig->SetActive(true); }},
        {"disabled while inactive", [&] { rig->SetActive(false), hero->setEnabled(false); },
         [&] { hero->setEnabled(true), rig->SetActive(true); }},
    };
    for (const Case& c : cases) {
        c.off();
        // Read after `off`, so the later comparison covers only the frames in which the animator
        // should stand still.
        float before = time();
        Frames(6);
        EXPECT_FLOAT_EQ(time(), before) << c.what;
        EXPECT_EQ(system.liveCount(), 0u) << c.what;
        c.on();
        Frames(6);
        // Had the state carried on, time from before the pause would be added and the value would
        // be above 0.1.
        EXPECT_NEAR(time(), 0.1f, 1e-4) << c.what << ", then back: it starts over and runs";
        EXPECT_EQ(system.liveCount(), 1u) << c.what;
    }

    // One added during play runs from the next frame; a destroyed one leaves the list.
    auto late = GameObject::Create("Late")->AddComponent<Animator>();
    // The component is added before it has any layers. Assigning them afterwards is enough for it
    // to start in the default state and play.
    late->setLayers(hero->layers());
    Frames(6);
    EXPECT_NEAR(late->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4);
    EXPECT_EQ(system.liveCount(), 2u);
    // Destroying the rig takes its child, the hero, with it. The frames after it let the
    // destruction finish before the hero's reference and the list are checked.
    Object::Destroy(rig);
    Frames(2);
    EXPECT_FALSE(hero);
    EXPECT_EQ(system.liveCount(), 1u);
    // Late has now played 6 + 2 frames, so removing the hero from the list cost it no step.
    EXPECT_NEAR(late->GetCurrentAnimatorStateInfo(0).normalizedTime, 8.0f / 60.0f, 1e-4);
}

// Over a long run the record keeps the latest states only; without recording it keeps none.
TEST_F(AnimatorTest, TheRecordIsABoundedWindowOfTheLatestStates) {
    Ref<Animator> hero = SpawnHero();
    // Going 500 past the window forces old entries out, so the size check shows the limit and not
    // just the number of plays.
    const int plays = static_cast<int>(AnimationSystem::kRecordWindow) + 500;
    for (int i = 0; i < plays; ++i) {
        // Alternating the two states with an explicit start time makes each Play enter a state and
        // add one record.
        hero->Play(i % 2 ? "Walk" : "Jump", 0, 0.0f);
        Frames(1);
    }
    // Kept as a reference and read again at the end, where it has to show the cleared list.
    const auto& records = AnimationSystem::Records();
    EXPECT_EQ(records.size(), AnimationSystem::kRecordWindow);
    // The last index is plays - 1, so an odd number of plays ends on an even index, which is Jump,
    // and an even number ends on Walk.
    EXPECT_EQ(records.back().state, plays % 2 ? "Jump" : "Walk");
    EXPECT_EQ(records.back().frame, Time::frameCount());

    AnimationSystem::SetRecording(false);
    AnimationSystem::ClearRecords();
    hero->Play("Walk", 0, 0.0f);
    Frames(2);
    EXPECT_TRUE(records.empty());
}

// --- scene files ---

TEST_F(AnimatorTest, SceneStatesTakeTheirLengthFromTheirClips) {
    std::string error;
    // Rest plays the Idle clip under another name, while the bare "Jump" serves as both state and
    // clip name. "default" overrides the rule that the first listed state starts. The second layer
    // shows that an empty state list is accepted.
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "c", "name": "Counter", "components": [
        {"type": "Animator", "speed": 0.5, "layers": [
            {"name": "Main", "states": [{"name": "Rest", "clip": "Idle"}, "Jump", {"name": "Walk", "speed": 2}],
             "default": "Jump"},
            {"weight": 0.75, "states": []}],
         "parameters": [{"name": "CounterIdle", "type": "Bool", "value": true},
                        {"name": "Rate", "value": 1.5},
                        {"name": "Pulse", "type": "Trigger"}]}]}]})",
                                   error))
        << error;
    auto a = GameObject::Find("Counter")->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(a->speed(), 0.5f);
    // No frame has run yet: the default state is already current when Spawn returns.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_TRUE(info.IsName("Main.Jump"));
    EXPECT_FLOAT_EQ(info.length, 0.4f);
    EXPECT_TRUE(a->HasState(0, "Rest"));
    EXPECT_FALSE(a->HasState(0, "Idle")) << "a state is named by its name, not its clip";
    EXPECT_EQ(a->GetLayerName(1), "Layer 1");
    // A weight in the scene replaces the usual starting weight of 0 for later layers.
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.75f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).name.empty());
    EXPECT_TRUE(a->GetBool("CounterIdle"));
    // Rate has no "type" in the scene and is taken as a float.
    EXPECT_FLOAT_EQ(a->GetFloat("Rate"), 1.5f);
    EXPECT_FALSE(a->GetBool("Pulse"));
    a->Play("Rest");
    Frames(1);
    // Rest reports the full 1 s of its clip, although the animator runs at speed 0.5.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // A copy has the same layers and states, and starts in the default state.
    auto copy = Object::Instantiate(Ref<GameObject>(&a->gameObject()))->GetComponent<Animator>();
    ASSERT_EQ(copy->layerCount(), 2);
    EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FLOAT_EQ(copy->GetLayerWeight(1), 0.75f);
    copy->Play("Walk", 0, 0.0f);
    Frames(1);
    // Walk's 0.5 s clip at state speed 2 lasts 0.25 s, so the copy kept the state's speed as well.
    EXPECT_FLOAT_EQ(copy->GetCurrentAnimatorStateInfo(0).length, 0.25f);

    // The dump writes states with their clips by name.
    Json state = DumpState();
    Json dumped;
    for (const auto& o : state["objects"])
        if (o["name"] == "Counter") dumped = o["components"][0]["fields"];
    EXPECT_EQ(dumped["layers"][0]["states"][0]["clip"], "Idle");
    EXPECT_EQ(dumped["layers"][0]["default"], "Jump");
    // The scene never set the update mode, so the dump writes default values too, and writes them
    // by name.
    EXPECT_EQ(dumped["updateMode"], "Normal");
}

// A refused scene has to make Spawn return false and give an error that holds both the field name
// and the exact cause, so that a scene's author can find the entry.
TEST_F(AnimatorTest, BadAnimatorFieldsAreRefusedNamingTheField) {
    struct Case {
        const char* layers;
        const char* message;
    };
    // The first two cases differ in form only. A bare string is a clip name, and an object without
    // "clip" falls back to its "name", so both end in an unknown asset.
    const Case cases[] = {
        {R"([{"states": ["Idle", "Jmp"]}])", "unknown asset 'Jmp'"},
        {R"([{"states": [{"name": "Hop"}]}])", "unknown asset 'Hop'"},
        {R"([{"states": ["Idle"], "default": "Walk"}])", "default state 'Walk'"},
        {R"([{"states": ["Idle", "Idle"]}])", "two states named 'Idle'"},
        {R"([{"states": ["Idle"], "blend": 1}])", "unknown key 'blend'"},
        {R"([{"states": [{"name": "Idle", "speed": "fast"}]}])", "expected a number"},
        {R"({"states": ["Idle"]})", "expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        std::string error;
        EXPECT_FALSE(SceneLoader::Spawn(std::string(R"({"objects": [{"id": "a", "components": [
            {"type": "Animator", "layers": )") + c.layers + "}]}]}",
                                        error));
        EXPECT_NE(error.find("field 'layers'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(SceneLoader::Spawn(R"({"objects": [{"id": "a", "components": [
        {"type": "Animator", "parameters": [{"name": "X", "type": "Vector"}]}]}]})",
                                    error));
    EXPECT_NE(error.find("field 'parameters'"), std::string::npos) << error;
    EXPECT_FALSE(SceneLoader::Spawn(R"({"objects": [{"id": "a", "components": [
        {"type": "Animator", "updateMode": "Fast"}]}]})",
                                    error));
    EXPECT_NE(error.find("field 'updateMode'"), std::string::npos) << error;
}

// A clip is refused for a missing or negative length, an unknown key, an unknown wrap mode, or for
// giving "wrapMode" and "loop" together, even when the two agree.
TEST_F(AnimatorTest, BadClipDefinitionsAreRefusedNamingTheAsset) {
    const char* defs[] = {
        R"({"type": "AnimationClip"})",
        R"({"type": "AnimationClip", "length": -1})",
        R"({"type": "AnimationClip", "length": 1, "loops": true})",
        R"({"type": "AnimationClip", "length": 1, "wrapMode": "Sometimes"})",
        R"({"type": "AnimationClip", "length": 1, "wrapMode": "Loop", "loop": true})",
    };
    for (const char* def : defs) {
        SCOPED_TRACE(def);
        std::string error;
        EXPECT_FALSE(AssetDatabase::Instance().LoadJson(Json::parse(std::string(R"({"assets": {"Bad": )") + def + "}}"),
                                                        "assets.json", error));
        EXPECT_NE(error.find("asset 'Bad'"), std::string::npos) << error;
    }
}

}  // namespace
