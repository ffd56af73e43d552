// Animator-driven visibility, the button animation, the follower, the shrinking seeker and the
// control switch zone.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/input_names.h"
#include "common/object_names.h"
#include "common/tags.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "levels/level_components.h"
#include "levels/prefab_launcher.h"
#include "levels/toggled_behaviours.h"
#include "player/animator_visibility.h"
#include "player/control_switch_zone.h"
#include "player/shrinking_seeker.h"
#include "player/target_follower.h"
#include "tests/player/player_world.h"

using engine::Json;
using playertest::Find;
using playertest::Frames;

namespace {

class CharacterProps : public ::testing::Test {
protected:
    void SetUp() override {
        playertest::Fresh();
        game::RegisterLevelComponents(engine::TypeRegistry::Instance());
        auto& assets = engine::AssetDatabase::Instance();
        for (const char* clip : {"Throw", "Hold", "Spin", "Nod"})
            assets.Add(clip, std::make_unique<engine::AnimationClip>(1.0f, engine::WrapMode::Loop));
    }
    static Json Object(const std::string& id, Json components, Json position = {0, 0, 0}) {
        return {{"id", id}, {"name", id}, {"position", position}, {"components", components}};
    }
    // An Animator with a base layer (Idle, Hold) and a throw layer of weight 0, a renderer and a
    // companion, each hidden; `watcher` is the component under test.
    static void SpawnWatched(Json watcher) {
        playertest::Spawn(Json::array({
            Object("body", {{{"type", "Animator"},
                             {"layers", {{{"name", "Base Layer"}, {"states", {"Idle", "Hold"}}},
                                         {{"name", "Throw"}, {"weight", 0}, {"states", {"Throw"}}}}}},
                            {{"type", "MeshRenderer"}, {"enabled", false}}}),
            Object("prop", {{{"type", "MeshRenderer"}, {"enabled", false}}}),
            Object("glow", {{{"type", "Light"}, {"enabled", false}}}),
            Object("watcher", {watcher}),
        }));
    }
    static engine::Animator& BodyAnimator() { return *Find<engine::Animator>("body"); }
    // A watcher of the given type wired to that scene: the body's Animator, the prop, the glow,
    // and the state Hold for those that watch a state.
    static Json Watcher(const std::string& type) {
        Json w = {{"type", type}, {"animatorObject", {{"ref", "body"}}}};
        if (type == "AnimatorLayerVisibility" || type == "AnimatorStateVisibility") w["rendererObject"] = {{"ref", "prop"}};
        if (type != "AnimatorStateRandomVisibility") w["companionObject"] = {{"ref", "glow"}};
        if (!ByLayer(w)) w["stateName"] = "Hold";
        return w;
    }
    // Layer 1 weight, else layer 0's state.
    static bool ByLayer(const Json& watcher) {
        return watcher["type"].get<std::string>().find("Layer") != std::string::npos;
    }
    static void SetCondition(const Json& watcher, bool on) {
        if (ByLayer(watcher)) BodyAnimator().SetLayerWeight(1, on ? 0.01f : 0.0f);
        else BodyAnimator().Play(on ? "Hold" : "Idle", 0);
    }
    static bool Shown(const char* id) { return Find<engine::Renderer>(id)->enabled(); }
    static bool Glowing() { return Find<engine::Light>("glow")->enabled(); }
};

// Each watcher over the same run of its condition: off, on, on (something hides it meanwhile), off.
TEST_F(CharacterProps, TheVisibilityFamilyActsOnlyWhenItsConditionFlips) {
    struct Row {
        Json watcher;
        const char* renderer;  // the renderer it shows, or none
        bool companion;        // whether it switches the glow
    };
    const Row rows[] = {
        {Watcher("AnimatorLayerVisibility"), "prop", true},
        {Watcher("AnimatorLayerBehaviourSwitch"), nullptr, true},
        {Watcher("AnimatorStateRandomVisibility"), "body", false},
        {Watcher("AnimatorStateVisibility"), "prop", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.watcher["type"].get<std::string>());
        SetUp();
        SpawnWatched(row.watcher);
        auto set = [&](bool on) { SetCondition(row.watcher, on); };
        // A state switch shows in the state info from the next frame on.
        auto settle = [&] { Frames(ByLayer(row.watcher) ? 1 : 2); };
        Frames(1);
        EXPECT_FALSE(row.renderer && Shown(row.renderer));
        EXPECT_FALSE(Glowing());

        set(true);
        settle();
        EXPECT_TRUE(!row.renderer || Shown(row.renderer));
        EXPECT_EQ(Glowing(), row.companion);

        // Hidden by someone else while the condition holds: stays hidden.
        if (row.renderer) Find<engine::Renderer>(row.renderer)->setEnabled(false);
        Find<engine::Light>("glow")->setEnabled(false);
        Frames(3);
        EXPECT_FALSE(row.renderer && Shown(row.renderer));
        EXPECT_FALSE(Glowing());

        // Off at exactly 0 (or out of the state); then on again shows again.
        if (row.renderer) Find<engine::Renderer>(row.renderer)->setEnabled(true);
        Find<engine::Light>("glow")->setEnabled(true);
        set(false);
        settle();
        EXPECT_FALSE(row.renderer && Shown(row.renderer));
        EXPECT_EQ(Glowing(), !row.companion);
        set(true);
        settle();
        EXPECT_TRUE(!row.renderer || Shown(row.renderer));
    }
}

// The delay only matters for a first frame longer than it: the companion goes off instead.
TEST_F(CharacterProps, AFirstFrameLongerThanTheDelaySwitchesTheCompanionOff) {
    SpawnWatched(Watcher("AnimatorLayerVisibility"));
    Frames(1);
    Find<engine::Light>("glow")->setEnabled(true);
    BodyAnimator().SetLayerWeight(1, 1.0f);
    engine::Runtime::Get().RunFrames(1, 0.3);
    engine::Runtime::Get().RunFrames(1, 0.3);  // cut by maximumDeltaTime to 1/3 s, still not past 0.5
    EXPECT_TRUE(Shown("prop"));
    BodyAnimator().SetLayerWeight(1, 0.0f);
    Frames(1);
    engine::Time::setMaximumDeltaTime(1.0f);
    Find<engine::Light>("glow")->setEnabled(true);
    BodyAnimator().SetLayerWeight(1, 1.0f);
    engine::Runtime::Get().RunFrames(1, 0.6);
    EXPECT_FALSE(Glowing());
    EXPECT_FALSE(Shown("prop"));
}

// The three watchers with a delay: the timer starts again with each activation, so the fortieth
// still shows; and a first frame longer than the delay holds the show back (or switches the
// companion off).
TEST_F(CharacterProps, TheDelayedWatchersStartTheirTimerAgainAndALongFirstFrameHoldsThemBack) {
    struct Row {
        Json watcher;
        std::function<bool()> shown;
    };
    const Row rows[] = {
        {Watcher("AnimatorLayerVisibility"), [] { return Shown("prop"); }},
        {Watcher("AnimatorLayerBehaviourSwitch"), [] { return Glowing(); }},
        {Watcher("AnimatorStateRandomVisibility"), [] { return Shown("body"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.watcher["type"].get<std::string>());
        SetUp();
        SpawnWatched(row.watcher);
        auto set = [&](bool on) { SetCondition(row.watcher, on); };
        const bool byLayer = ByLayer(row.watcher);
        Frames(1);
        // Forty activations of one frame each: 0.67 s in all, past the delay unless it restarts.
        for (int i = 0; i < 40; ++i) {
            set(true);
            Frames(byLayer ? 1 : 2);
            ASSERT_TRUE(row.shown()) << "activation " << i;
            set(false);
            Frames(byLayer ? 1 : 2);
            ASSERT_FALSE(row.shown()) << "after activation " << i;
        }
        // The frame that sees the condition come true lasts 0.6 s.
        Find<engine::Light>("glow")->setEnabled(true);
        engine::Time::setMaximumDeltaTime(1.0f);
        set(true);
        if (!byLayer) Frames(1);  // the state shows in the state info from the next frame
        engine::Runtime::Get().RunFrames(1, 0.6);
        EXPECT_FALSE(row.shown());
    }
}

// A speed that would carry it past the target in one frame lands it on the target.
TEST_F(CharacterProps, TheFollowerNeverOvershoots) {
    playertest::Spawn(Json::array({
        Object("goal", Json::array(), {10, 5, 0}),
        Object("legs", {{{"type", "Animation"}, {"clip", "Spin"}, {"clips", {"Run"}}, {"playAutomatically", false}}}),
        {{"id", "dog"}, {"name", "dog"},
         {"components", {{{"type", "TargetFollower"}, {"target", {{"ref", "goal"}}}, {"animationObject", {{"ref", "legs"}}},
                          {"speed", 150}}}}},
    }));
    for (int i = 0; i < 3; ++i) {
        Frames(1);  // 150/60 = 2.5 of the way
        EXPECT_NEAR(Find<game::TargetFollower>("dog")->transform().position().x, 10.0f, 1e-4f) << i;
    }
}

// Played every frame the engine's Jump button is held; a playing clip goes on, a released button stops nothing.
TEST_F(CharacterProps, TheButtonAnimationPlaysJumpWhileTheButtonIsHeld) {
    playertest::Spawn(Json::array({
        Object("puppet", {{{"type", "Animation"}, {"clip", "Spin"}, {"clips", {"Jump"}}, {"playAutomatically", false}},
                          {{"type", "ButtonAnimation"}, {"animationObject", {{"ref", "puppet"}}}}}),
    }));
    // The button is down in frames 3, 4 and 5, and up from frame 6.
    playertest::Script(playertest::At(3) + " button Jump down\n" + playertest::At(6) + " button Jump up\n");
    auto puppet = Find<engine::Animation>("puppet");
    playertest::RunTo(2);
    // Frame 2 is the last one before the press and shows that nothing plays by itself.
    EXPECT_FALSE(puppet->IsPlaying(game::Jump));
    playertest::RunTo(3);
    EXPECT_TRUE(puppet->IsPlaying(game::Jump));
    // Held on: the clip goes on from where it is rather than starting over.
    playertest::RunTo(5);
    // Frames 3, 4 and 5 each add 1/60 s. A restart in every held frame would leave the time near
    // 1/60 s.
    EXPECT_NEAR((*puppet)[game::Jump].time(), 3.0f / 60.0f, 1e-4f);
    puppet->Stop();
    // The clip was stopped after the last held frame, and the next one already sees the button up,
    // so nothing starts it again.
    playertest::RunTo(8);
    EXPECT_FALSE(puppet->IsPlaying(game::Jump));
}

TEST_F(CharacterProps, TheFollowerEasesInAtItsHeightKeepingOnlyItsYaw) {
    // The goal lies higher than the follower's fixed height, and the dog starts tilted on all
    // axes, so both rules have something to correct.
    playertest::Spawn(Json::array({
        Object("goal", Json::array(), {10, 5, 0}),
        Object("legs", {{{"type", "Animation"}, {"clip", "Spin"}, {"clips", {"Run"}}, {"playAutomatically", false}}}),
        {{"id", "dog"}, {"name", "dog"}, {"rotation", {30, 60, 20}},
         {"components", {{{"type", "TargetFollower"}, {"target", {{"ref", "goal"}}}, {"animationObject", {{"ref", "legs"}}},
                          {"height", 1.5}}}}},
    }));
    Frames(1);
    auto dog = Find<game::TargetFollower>("dog");
    EXPECT_EQ(dog->speed, 6);
    const engine::Vector3 p = dog->transform().position();
    // One frame: a tenth of the way (6/60), at the fixed height.
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    // A tenth of the way up to the goal would give 0.5; the height is set directly, not eased.
    EXPECT_FLOAT_EQ(p.y, 1.5f);
    EXPECT_TRUE(Find<engine::Animation>("legs")->IsPlaying(game::Run));
    // No such reference was given in the scene, so the component has filled it in itself.
    EXPECT_EQ(dog->ownObject.get(), &dog->gameObject());
    const engine::Quaternion q = dog->transform().rotation();
    // The starting pitch of 30 and roll of 20 are gone after one frame. A rotation about the
    // vertical axis alone has x and z at zero.
    EXPECT_FLOAT_EQ(q.x, 0.0f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
    // The remaining y and w must still form a unit quaternion, so the yaw was rebuilt and not left
    // by just zeroing two parts.
    EXPECT_NEAR(q.y * q.y + q.w * q.w, 1.0f, 1e-5f);
    // Each frame leaves nine tenths of the gap. After 121 frames about 0.00003 of the original 10
    // is left, well inside the tolerance.
    Frames(120);
    EXPECT_NEAR(dog->transform().position().x, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(dog->transform().position().y, 1.5f);
}

// 60 frames a second: 0.84 of each axis gone after 0.7 s, zero after 50 frames, and on below.
TEST_F(CharacterProps, TheSeekerShrinksEveryFrameWithoutABound) {
    // The seeker has no references in the scene; it finds both stops by these names. They lie on
    // different axes, so the direction of its movement tells which one it is after.
    playertest::Spawn(Json::array({
        Object(game::SeekFirstTargetName, Json::array(), {0, 10, 0}),
        Object(game::PickupTargetName, Json::array(), {10, 0, 0}),
        Object("seeker", {{{"type", "ShrinkingSeeker"}}}),
    }));
    Frames(1);
    auto seeker = Find<game::ShrinkingSeeker>("seeker");
    // First toward the first stop: up, not sideways.
    EXPECT_GT(seeker->transform().position().y, 0.9f);
    EXPECT_FLOAT_EQ(seeker->transform().position().x, 0.0f);
    EXPECT_EQ(seeker->currentTarget->name(), game::SeekFirstTargetName);
    // Each frame takes 0.02 off, which is 1.2 a second, so 42 frames take 0.84.
    playertest::RunTo(42);
    EXPECT_NEAR(seeker->transform().localScale().x, 1.0f - 0.84f, 1e-4f);
    // By now it has passed its first stop and turned to the second; the shrinking went on through
    // the change.
    EXPECT_EQ(seeker->currentTarget->name(), game::PickupTargetName);
    playertest::RunTo(50);
    EXPECT_NEAR(seeker->transform().localScale().y, 0.0f, 1e-4f);
    // Ten frames beyond zero give 1 - 60 * 0.02 = -0.2. The scale is not clamped, so the object is
    // mirrored and grows again.
    playertest::RunTo(60);
    EXPECT_NEAR(seeker->transform().localScale().z, -0.2f, 1e-4f);
}

TEST_F(CharacterProps, TheSeekerWithoutItsTargetNeitherMovesNorShrinks) {
    playertest::Spawn(Json::array({Object("seeker", {{{"type", "ShrinkingSeeker"}}})}));
    // Starts after the spawn, so the count below covers the three frames alone.
    engine::LogCapture log;
    Frames(3);
    auto seeker = Find<game::ShrinkingSeeker>("seeker");
    // Compared exactly: with no target the scale is not touched at all.
    EXPECT_EQ(seeker->transform().localScale(), engine::Vector3::one());
    // The missing target is reported again in each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

// The zone switches between two states of the scene: thrower working and idle animations off while
// player one is inside, and the reverse after leaving. Touch stands in for the physics callback,
// so a test chooses in which frames the player counts as inside.
class ControlSwitch : public CharacterProps {
protected:
    void SetUp() override {
        // The base must run first: it resets the world and registers the level component types
        // that the scene below uses.
        CharacterProps::SetUp();
        std::vector<std::unique_ptr<engine::GameObject>> objects;
        std::string error;
        // The prefab is parsed from text, and ASSERT ends SetUp here if that fails.
        ASSERT_TRUE(engine::SceneLoader::LoadText(
            R"({"objects": [{"id": "rock", "name": "Rock", "components": [{"type": "Rigidbody", "useGravity": false}]}]})",
            "Rock.json", objects, error));
        // Ownership of the parsed objects moves to the asset database. The name has to be in place
        // before the spawn, because the launcher refers to the prefab by it.
        engine::AssetDatabase::Instance().AddPrefab("Rock", std::move(objects));
        // ToggledBehaviourB and the launcher start disabled and the idle animations enabled, which
        // is the state of nobody being inside.
        playertest::Spawn(Json::array({
            {{"id", "thrower"}, {"name", "thrower"}, {"rotation", {10, 90, 5}},
             {"components", {{{"type", "Animation"}, {"clip", "Hold"}, {"clips", {"Throw"}}},
                             {{"type", "ToggledBehaviourB"}, {"enabled", false}},
                             {{"type", "PrefabLauncher"}, {"enabled", false}, {"projectilePrefab", {{"prefab", "Rock"}}},
                              {"launchPoint", {{"ref", "thrower"}}}}}}},
            {{"id", "upright"}, {"name", "upright"}, {"rotation", {-20, 30, 40}}},
            Object("idle1", {{{"type", "Animation"}, {"clip", "Spin"}}}),
            Object("idle2", {{{"type", "Animation"}, {"clip", "Nod"}}}),
            Object("zone", {{{"type", "ControlSwitchZone"}, {"thrower", {{"ref", "thrower"}}},
                             {"uprightObject", {{"ref", "upright"}}}, {"firstIdleObject", {{"ref", "idle1"}}},
                             {"secondIdleObject", {{"ref", "idle2"}}}}}),
        }));
        // One frame runs with nobody inside, so the scene has started before a test touches the
        // zone.
        Frames(1);
        zone = Find<game::ControlSwitchZone>("zone");
        launcher = Find<game::PrefabLauncher>("thrower");
    }
    void Touch(bool stay, const std::string& tag = game::PlayerTag) {
        // A new object is made for each touch. The zone tells players apart by tag, so a collider
        // with the right tag is all it needs.
        auto g = engine::GameObject::Create("toucher");
        g->setTag(tag);
        auto c = g->AddComponent<engine::BoxCollider>();
        if (stay) zone->OnTriggerStay(c);
        else zone->OnTriggerExit(c);
        // Removed again, so that repeated touches do not pile up objects in the scene.
        engine::Object::Destroy(g);
    }
    static bool On(const char* id) { return Find<engine::Animation>(id)->enabled(); }
    static bool Throwing() { return Find<engine::Animation>("thrower")->IsPlaying(game::Throw); }
    engine::Ref<game::ControlSwitchZone> zone;
    engine::Ref<game::PrefabLauncher> launcher;
};

// While inside: the thrower works and cross-fades to Throw from 1.4 s of each 1.5 s interval.
TEST_F(ControlSwitch, TheThrowerCrossFadesJustBeforeEachLaunch) {
    // Pins the lead time that the frame numbers below are worked out from.
    EXPECT_FLOAT_EQ(game::ControlSwitchZone::kThrowLead, 1.4f);
    // One Stay callback is enough to switch everything over; no separate entry is needed.
    Touch(true);
    EXPECT_TRUE(Find<game::ToggledBehaviourB>("thrower")->enabled());
    EXPECT_TRUE(launcher->enabled());
    EXPECT_FALSE(On("idle1"));
    EXPECT_FALSE(On("idle2"));
    // The launch timer has only just started and is far below 1.4 s, so the thrower works but does
    // not throw yet.
    EXPECT_FALSE(Throwing());
    // Frame by frame, staying inside, until just before the launch.
    int crossFadeFrame = -1, launchFrame = -1;
    // Ends at the first launch. The bound of 100 frames exceeds the 90 that 1.5 s take, so a
    // launcher that does not fire fails the test instead of looping on.
    for (int i = 0; i < 100 && launchFrame < 0; ++i) {
        const float before = launcher->launchTimer;
        Frames(1);
        // The timer grows from frame to frame and drops when it launches, so a smaller value than
        // before marks the launch.
        if (launcher->launchTimer < before) launchFrame = i;
        // Touched after the frame, so the zone compares the timer that this frame has just
        // advanced.
        Touch(true);
        if (crossFadeFrame < 0 && Throwing()) crossFadeFrame = i;
    }
    // Still -1 would mean that it did not happen within the loop.
    ASSERT_GE(crossFadeFrame, 0);
    ASSERT_GE(launchFrame, 0);
    // 1.4 s and 1.5 s after entry at 60 frames a second.
    EXPECT_NEAR(crossFadeFrame, 83, 1);
    // Likewise i = 89 is the 90th frame, at 1.5 s, six frames after the cross-fade.
    EXPECT_NEAR(launchFrame, 89, 1);
}

TEST_F(ControlSwitch, LeavingSwitchesItAllBackAndRestartsTheLauncher) {
    Touch(true);
    // A second inside brings the timer well above zero, so its reset on leaving can be seen.
    Frames(60);
    Touch(false);
    EXPECT_FALSE(Find<game::ToggledBehaviourB>("thrower")->enabled());
    EXPECT_FALSE(launcher->enabled());
    // Without the reset the next visit would launch early, after what was left of the interval.
    EXPECT_EQ(launcher->launchTimer, 0.0f);
    // The thrower returns to the clip it began with.
    EXPECT_TRUE(Find<engine::Animation>("thrower")->IsPlaying("Hold"));
    EXPECT_TRUE(On("idle1"));
    EXPECT_TRUE(On("idle2"));
    // Anything else inside changes nothing.
    Touch(true, game::PlayerTwoTag);
    // A Stay from player two does not start the thrower, and the idle animation keeps running.
    EXPECT_FALSE(launcher->enabled());
    EXPECT_TRUE(On("idle1"));
}

// Nobody has touched the zone here: the levelling already happened in the single frame run by
// SetUp, so it does not depend on player one being inside.
TEST_F(ControlSwitch, ThrowerAndUprightObjectAreKeptLevel) {
    // They started tilted, the thrower by 10 and 5 degrees and the other by -20 and 40; zero x and
    // z mean that turning about the vertical is all that is left.
    for (const char* id : {"thrower", "upright"}) {
        const engine::Quaternion q = engine::GameObject::Find(id)->transform().rotation();
        EXPECT_FLOAT_EQ(q.x, 0.0f) << id;
        EXPECT_FLOAT_EQ(q.z, 0.0f) << id;
    }
}

}  // namespace
