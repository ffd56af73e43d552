// Player one's hit, player two's join, regroup and hit, and the off-screen arrow.
#include <gtest/gtest.h>

#include "common/anim_names.h"
#include "common/progress_keys.h"
#include "engine/animation/animation.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/screen.h"
#include "engine/data/memory_scene_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "levels/level_components.h"
#include "player/hit_respawn_sequence.h"
#include "player/player_two_join_behaviour.h"
#include "player/player_two_respawn.h"
#include "player/second_player_indicator.h"
#include "tests/player/player_world.h"

using namespace playertest;
using engine::Vector3;

namespace {

// The front end's fade-in, which the hit only switches on and off.
class AlphaRampUp : public engine::MonoBehaviour {};

// The message target's impact receiver, noting each position.
class SpawnLog : public engine::MonoBehaviour {
public:
    std::vector<Vector3> positions;
    void Spawn(Vector3 p) { positions.push_back(p); }
};

// playOnAwake is off, so the play counts that tests read come from the sequences alone. Id and
// name are the same, so scene references and look-ups by name use one string.
Json Sound(const std::string& name) {
    return {{"id", name}, {"name", name}, {"components", {{{"type", "AudioSource"}, {"clip", "Jump0"}, {"playOnAwake", false}}}}};
}

// The renderer starts disabled, so a test that finds it enabled knows the hit switched it on.
// Components in `extra` follow the renderer on the same object.
Json Hidden(const std::string& name, Json extra = Json::array()) {
    Json components = {{{"type", "MeshRenderer"}, {"enabled", false}, {"materials", {"Flash"}}}};
    for (auto& c : extra) components.push_back(c);
    return {{"id", name}, {"name", name}, {"components", components}};
}

// The message target: the HUD counter (its animator takes the pulse) and the impact log.
Json MessageTarget() {
    // The only state has no clip and no transition, so nothing in the animator uses up
    // CounterPulse: once set, it stays set until code resets it, and tests can read it afterwards.
    Json animator = {{"type", "Animator"},
                     {"layers", Json::array({{{"name", "Base Layer"}, {"states", Json::array({{{"name", "Still"}, {"clip", nullptr}}})}}})},
                     {"parameters", Json::array({{{"name", "CounterIdle"}, {"type", "Bool"}},
                                                 {{"name", "CounterPulse"}, {"type", "Trigger"}}})}};
    Json counter = {{"type", "CollectibleCounter"},
                    {"text", {{"ref", "hud"}, {"component", "Text"}}},
                    {"idleAnimator", {{"ref", "hud"}, {"component", "Animator"}}},
                    {"changeAnimator", {{"ref", "hud"}, {"component", "Animator"}}},
                    {"pulseAnimator", {{"ref", "hud"}, {"component", "Animator"}}}};
    Json components = Json::array({animator, {{"type", "Text"}}, counter, {{"type", "SpawnLog"}}});
    return {{"id", "hud"}, {"name", "Hud"}, {"tag", "CollectibleCounter"}, {"components", components}};
}

// Adds the level components, two test behaviours and the hit assets to the player world. SetUp has
// to run before a derived fixture's Build, because the scene text names types and assets
// registered there. Tests that loop call Fresh, SetUp and Build in that order, so SetUp must work
// more than once in a test.
class Hits : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterLevelComponents(registry);
        registry.Add<AlphaRampUp>("AlphaRampUp").Base("MonoBehaviour");
        registry.Add<SpawnLog>("SpawnLog").Base("MonoBehaviour").Operation("Spawn", &SpawnLog::Spawn);
        auto& assets = engine::AssetDatabase::Instance();
        assets.Add("Flash", std::make_unique<engine::Material>())->setName("Flash");
        assets.Add("HitClip", std::make_unique<engine::AnimationClip>(0.5f));
        // Looping matters: a test checks that this clip is still playing 30 frames, or 0.5 s, into
        // the hit, which is the clip's whole length.
        assets.Add("PlayerTwoHit", std::make_unique<engine::AnimationClip>(0.5f, engine::WrapMode::Loop));
    }
    // Calls the trigger handler directly, so no physics overlap or frame is needed, and checks can
    // follow as soon as this returns. The guarded call lets a test carry on when the handler stops
    // part-way, as it does without a message target.
    template <class T> static void Enter(const engine::Ref<T>& c, const std::string& tag) {
        auto other = Toucher(tag);
        engine::Runtime::Get().CallGuarded(c.get(), "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
    }
};

// --- player one ---

class PlayerOneHit : public Hits {
protected:
    // Player one at (0, 0, 0) facing +z with the hit on it, standing still (no input).
    void Build(bool respawnTarget) {
        // Layer order counts: tests read the hit layer by index 2, so the throw layer has to stay
        // between it and the base layer.
        Json animator = {{"type", "Animator"},
                         {"layers",
                          {{{"name", "Base Layer"}, {"states", {"Idle", "Walk", "Run", "Jump"}}},
                           {{"name", "Throw Layer"}, {"states", {{{"name", "Throw"}, {"clip", nullptr}}}}},
                           {{"name", "Hit Layer"}, {"states", {{{"name", "Idle2"}, {"clip", nullptr}}, {{"name", "Hit"}, {"clip", "HitClip"}}}}}}}};
        // The return position differs from the start on each axis, so the test can tell which way
        // back was taken: z ends near 0 through the target and at 3 without it.
        Json hit = {{"type", "HitRespawnSequence"},
                    {"character", {{"ref", "p1"}}},
                    {"flashObject", {{"ref", "flash"}}},
                    {"returnX", 1.0},
                    {"returnY", 2.0},
                    {"returnZ", 3.0}};
        if (respawnTarget) hit["respawnTarget"] = {{"ref", "respawner"}};
        Json one = Character("p1", "PlayerMoveController", {0, 0, 0}, Json::object(), {hit});
        // Replaces the second component that Character lists, so this depends on the order in
        // which Character builds its components.
        one["components"][1] = animator;
        Json objects = {Ground(),
                        MainCamera(),
                        one,
                        MessageTarget(),
                        Sound("RespawnSound"),
                        Hidden("flash"),
                        Hidden("HitOverlay", {{{"type", "AlphaRampUp"}, {"enabled", false}}}),
                        {{"id", "respawner"},
                         {"name", "Respawner"},
                         {"components", {{{"type", "RespawnPositioner"}, {"firstObject", {{"ref", "p1"}}}}}}}};
        for (auto& s : Sounds("p1")) objects.push_back(s);
        ASSERT_TRUE(Spawn(objects));
        Frames(2);
        hit_ = Find<game::HitRespawnSequence>("p1");
        overlay_ = engine::GameObject::Find("HitOverlay");
        // Different channel values let the test see that the end of the hit clears only the alpha
        // it checks: alpha goes from 0.9 to 0 while blue stays 0.6.
        overlay_->GetComponent<engine::Renderer>()->material()->setColor({0.2f, 0.4f, 0.6f, 0.9f});
    }
    bool Shown(const std::string& object) { return engine::GameObject::Find(object)->GetComponent<engine::Renderer>()->enabled(); }

    engine::Ref<game::HitRespawnSequence> hit_;
    engine::Ref<engine::GameObject> overlay_;
};

// Runs the hit once for each way back. At 60 frames a second the drift lasts about 60 frames, and
// the checks stand on both sides of its end: still active after 30 + 29 = 59 frames, over after
// 61.
TEST_F(PlayerOneHit, AHitDriftsForOneSecondThenReturnsThroughTheTargetOrToTheReturnPosition) {
    for (bool target : {true, false}) {
        SCOPED_TRACE(target ? "respawn target" : "return position");
        Fresh();
        SetUp();
        Build(target);
        auto p1 = engine::GameObject::Find("p1");
        const Vector3 start = p1->transform().position();
        Enter(hit_, "Player");  // not a hazard
        EXPECT_FALSE(hit_->active);
        Enter(hit_, "HitZone");
        EXPECT_TRUE(hit_->active);
        EXPECT_EQ(Plays("RespawnSound"), 1);
        EXPECT_TRUE(Shown("flash"));
        EXPECT_TRUE(Shown("HitOverlay"));
        EXPECT_TRUE(overlay_->GetComponent<AlphaRampUp>()->enabled());
        const auto& spawns = Find<SpawnLog>("Hud")->positions;
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_NEAR(spawns[0].y, start.y + 2000.0f, 1e-3);  // no hit-stop
        auto animator = Find<engine::Animator>("p1");
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 1.0f);
        EXPECT_FALSE(Find<game::PlayerMoveController>("p1")->enabled());

        Frames(30);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Hit"));
        // Half a second at 1.6 up and 4.8 back gives 0.8 in y and -2.4 in z, since the character
        // faces +z.
        const Vector3 drift = p1->transform().position() - start;
        EXPECT_NEAR(drift.y, 1.6f * 0.5f, 1e-3);  // up and back along its own axes
        EXPECT_NEAR(drift.z, -4.8f * 0.5f, 1e-3);
        // If this contact started the timer again, the hit would last until about frame 90 and the
        // check after frame 61 would fail.
        Enter(hit_, "HitZone");  // again while active: the timer runs on
        Frames(29);
        EXPECT_TRUE(hit_->active);
        Frames(2);
        EXPECT_FALSE(hit_->active);
        EXPECT_FLOAT_EQ(hit_->timer, 0.0f);
        const Vector3 back = p1->transform().position();
        if (target) {
            EXPECT_NEAR(back.z, start.z, 0.05f);  // the positioner's start position
        } else {
            EXPECT_NEAR(back.x, 1.0f, 1e-4);
            EXPECT_NEAR(back.z, 3.0f, 1e-4);
            EXPECT_LE(back.y, 2.0f);  // the controller, on again, has had a frame to fall
        }
        EXPECT_TRUE(Find<game::PlayerMoveController>("p1")->enabled());
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
        EXPECT_FALSE(Shown("flash"));
        EXPECT_FALSE(Shown("HitOverlay"));
        EXPECT_FALSE(overlay_->GetComponent<AlphaRampUp>()->enabled());
        const engine::Color c = overlay_->GetComponent<engine::Renderer>()->material()->color();
        EXPECT_FLOAT_EQ(c.a, 0.0f);
        EXPECT_FLOAT_EQ(c.b, 0.6f);
    }
}

// The handler sets active and shows the overlay before it needs the message target, so losing the
// target cuts off only later steps: the layer weight stays 0 and the controller stays on.
TEST_F(PlayerOneHit, WithoutAMessageTargetTheHitStopsBeforeTheAnimatorAndTheController) {
    Build(false);
    engine::Object::Destroy(engine::GameObject::Find("Hud").get());
    Frames(1);
    Enter(hit_, "HitZone");
    EXPECT_TRUE(hit_->active);
    EXPECT_TRUE(Shown("HitOverlay"));
    EXPECT_TRUE(Find<game::PlayerMoveController>("p1")->enabled());
    EXPECT_FLOAT_EQ(Find<engine::Animator>("p1")->GetLayerWeight(2), 0.0f);
    // 62 frames go past the 60 of the drift. The hit was already active when the handler stopped,
    // so the character still ends at returnX, which is 1.
    Frames(62);  // the drift and the return still run
    EXPECT_FALSE(hit_->active);
    EXPECT_NEAR(engine::GameObject::Find("p1")->transform().position().x, 1.0f, 1e-4);
}

// --- player two ---

class PlayerTwo : public Hits {
protected:
    // What the sequences switch on starts off: the flash, the join behaviour, the sounds and the
    // burst. The anchor is about 7 units from player two's start, so the checks can tell the two
    // places apart.
    void Build() {
        Json respawn = {{"type", "PlayerTwoRespawn"},
                        {"character", {{"ref", "p2"}}},
                        {"hitSoundObject", {{"ref", "HitSound"}}},
                        {"flashObject", {{"ref", "flash"}}},
                        {"anchor", {{"ref", "anchor"}}},
                        {"arrivalSoundObject", {{"ref", "ArrivalSound"}}},
                        {"particlesObject", {{"ref", "burst"}}},
                        {"joinObject", {{"ref", "join"}}}};
        Json two = Character("p2", "PlayerTwoMoveController", {0, 0, 0}, Json::object(),
                             {{{"type", "Animation"}, {"clips", {"PlayerTwoHit"}}, {"playAutomatically", false}}, respawn},
                             "PlayerTwo");
        Json objects = {Ground(), MainCamera(), two, MessageTarget(), Sound("HitSound"), Sound("ArrivalSound"),
                        Hidden("flash"),
                        {{"id", "anchor"}, {"name", "Anchor"}, {"position", {5, 0, 5}}},
                        {{"id", "burst"}, {"name", "Burst"}, {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}},
                        {{"id", "join"}, {"name", "Join"}, {"components", {{{"type", "PlayerTwoJoinBehaviour"}, {"enabled", false}}}}}};
        for (auto& s : Sounds("p2")) objects.push_back(s);
        ASSERT_TRUE(Spawn(objects));
        respawn_ = Find<game::PlayerTwoRespawn>("p2");
        body_ = engine::GameObject::Find("p2");
    }
    // A one-frame press: down at `frame`, up at the next. The script counts players from zero, so
    // player1 is player two.
    std::string Press(int frame, const char* action) {
        return At(frame) + " player1 " + action + " down\n" + At(frame + 1) + " player1 " + action + " up\n";
    }
    bool JoinOn() { return Find<game::PlayerTwoJoinBehaviour>("Join")->enabled(); }
    // Reading the trigger as a bool does not consume it, so a test has to reset it before looking
    // for another pulse.
    bool Pulse() { return Find<engine::Animator>("Hud")->GetBool(game::CounterPulseTrigger); }
    Vector3 At2() { return body_->transform().position(); }

    engine::Ref<game::PlayerTwoRespawn> respawn_;
    engine::Ref<engine::GameObject> body_;
};

TEST_F(PlayerTwo, OtherButtonsPulseTheCounterPauseJoinsAndConfirmRegroups) {
    Build();
    Script(Press(3, "Jump") + Press(10, "Pause") + Press(30, "Pause") + Press(200, "Confirm"));
    Frames(3);
    EXPECT_TRUE(Pulse());  // a hint, nothing more
    EXPECT_FALSE(respawn_->joined);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::PlayerTwoJoined));
    Find<engine::Animator>("Hud")->ResetTrigger(game::CounterPulseTrigger);

    Frames(7);  // frame 10: the join pulses and resets in one frame
    EXPECT_TRUE(respawn_->joined);
    EXPECT_FALSE(Pulse());
    EXPECT_TRUE(JoinOn());
    EXPECT_TRUE(respawn_->returning);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PlayerTwoJoined, 0), 1);
    EXPECT_NEAR(respawn_->joinTime, 10 / 60.0, 1e-4);
    EXPECT_NEAR(respawn_->anchorX, 5.0f, 1e-6);

    // Free to move for 1.3 s, then put at the anchor in one step with a sound and a burst.
    Frames(76);
    EXPECT_GT((At2() - Vector3(5, 0, 5)).magnitude(), 1.0f);
    Frames(3);
    EXPECT_NEAR(At2().x, 5.0f, 1e-4);
    EXPECT_NEAR(At2().z, 5.0f, 1e-4);
    EXPECT_FALSE(respawn_->returning);
    EXPECT_EQ(Plays("ArrivalSound"), 1);
    EXPECT_TRUE(Find<engine::ParticleSystem>("Burst")->isPlaying());
    // The second Pause at frame 30 did nothing.
    EXPECT_NEAR(respawn_->joinTime, 10 / 60.0, 1e-4);

    // Confirm regroups: the key and the join behaviour again; the join time stays the join's, so
    // the regrouping Confirm still counts for the pause menu.
    engine::PlayerPrefs::DeleteKey(game::PlayerTwoJoined);
    Find<game::PlayerTwoJoinBehaviour>("Join")->setEnabled(false);
    body_->transform().setPosition({-3, 0, 0});
    RunTo(200);
    EXPECT_TRUE(JoinOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::PlayerTwoJoined, 0), 1);
    EXPECT_NEAR(respawn_->joinTime, 10 / 60.0, 1e-4);
    RunTo(280);
    EXPECT_NEAR(At2().x, 5.0f, 1e-4);
    EXPECT_EQ(Plays("ArrivalSound"), 2);
}

// One timer drives both stages: the move to the anchor at 1.0 s and the arrival, with its sound
// and burst, at 1.3 s. The checks come after 30, 61 and 79 frames, so the middle one sees the
// character at the anchor with the hit still active and no arrival sound.
TEST_F(PlayerTwo, AHitDriftsToTheAnchorAtOneSecondAndArrivesAtOnePointThree) {
    Build();
    Frames(5);
    const Vector3 start = At2();
    Enter(respawn_, "HitZone");
    EXPECT_TRUE(respawn_->hitActive);
    EXPECT_EQ(Plays("HitSound"), 1);
    EXPECT_TRUE(engine::GameObject::Find("flash")->GetComponent<engine::Renderer>()->enabled());
    Frames(30);
    EXPECT_FALSE(Find<game::PlayerTwoMoveController>("p2")->enabled());
    EXPECT_TRUE(Find<engine::Animation>("p2")->IsPlaying(game::PlayerTwoHitClip));
    EXPECT_NEAR((At2() - start).z, -4.8f * 0.5f, 1e-3);
    Frames(31);  // past 1.0 s: at the anchor, controller on, flash off
    EXPECT_TRUE(Find<game::PlayerTwoMoveController>("p2")->enabled());
    EXPECT_FALSE(engine::GameObject::Find("flash")->GetComponent<engine::Renderer>()->enabled());
    EXPECT_NEAR(At2().x, 5.0f, 0.05f);
    EXPECT_TRUE(respawn_->hitActive);
    EXPECT_EQ(Plays("ArrivalSound"), 0);
    Frames(18);  // past 1.3 s
    EXPECT_FALSE(respawn_->hitActive);
    EXPECT_EQ(Plays("ArrivalSound"), 1);
    EXPECT_TRUE(Find<engine::ParticleSystem>("Burst")->isPlaying());
    // The part below depends on this, as its frame counts start from a timer at zero.
    EXPECT_FLOAT_EQ(respawn_->timer, 0.0f);

    // A return contact only asks; the return then shares the timer with a hit: both running,
    // the timer moves twice a frame and the hit arrives at about 0.65 s. Its arrival zeroes
    // the timer, so the return takes its full 1.3 s from there.
    Enter(respawn_, "PlayerTwoReturn");
    EXPECT_TRUE(respawn_->returnRequested);
    Enter(respawn_, "HitZone");
    int hitFrames = 0, returnFrames = 0;
    // The limit of 200 frames ends the loop if the sequence does not finish, and the count check
    // below then fails instead of the test hanging.
    while (respawn_->hitActive && hitFrames < 200) {
        Frames(1);
        ++hitFrames;
    }
    while (respawn_->returnRequested && returnFrames < 200) {
        Frames(1);
        ++returnFrames;
    }
    // The hit needs 1.3 s, or 78 steps of 1/60; at two steps a frame that is 39 frames. The return
    // then counts 78 single steps from zero. One frame either way is allowed.
    EXPECT_NEAR(hitFrames, 39, 1);
    EXPECT_NEAR(returnFrames, 78, 1);
}

// --- the arrow ---

class Indicator : public Hits {
protected:
    // A level scene of the given build index: camera at the origin facing +z, the HUD canvas
    // with the indicator (reference 800 x 600) and a 100 x 50 arrow, player two far off.
    void Build(int buildIndex) {
        // Half the reference size less half the arrow is 400 - 50 = 350 across and 300 - 25 = 275
        // up, the clamp limits that the margin test expects.
        Json canvas = {{"id", "canvas"},
                       {"name", "Canvas"},
                       {"components",
                        {{{"type", "Canvas"}},
                         {{"type", "CanvasScaler"}, {"referenceResolution", {800, 600}}},
                         {{"type", "SecondPlayerIndicator"}, {"arrow", {{"ref", "arrow"}, {"component", "RectTransform"}}}}}}};
        Json arrow = {{"id", "arrow"},
                      {"name", "Arrow"},
                      {"parent", "canvas"},
                      {"components", {{{"type", "RectTransform"}, {"sizeDelta", {100, 50}}}}}};
        Json camera = MainCamera({0, 0, 0}, {0, 0, 0});
        Json two = {{"id", "p2"}, {"name", "p2"}, {"tag", "PlayerTwo"}, {"position", {0, 0, 10}}};
        Json scene = {{"objects", {camera, canvas, arrow, two}}};
        // The scene is loaded by build index rather than spawned, because whether the indicator
        // stays on depends on that index. The 15 entries cover the indices tested, up to 11; those
        // other than the requested one are empty scenes.
        source_ = std::make_unique<engine::MemorySceneSource>();
        for (int i = 0; i < 15; ++i) source_->Add(i == buildIndex ? scene.dump() : R"({"objects": []})");
        engine::Runtime::Get().SetSceneSource(source_.get());
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow(buildIndex));
        indicator_ = Find<game::SecondPlayerIndicator>("Canvas");
        arrow_ = &engine::GameObject::Find("Canvas")->transform().Find("Arrow")->gameObject();
    }
    void TearDown() override { engine::Runtime::Get().SetSceneSource(nullptr); }
    // Puts player two where the camera projects it to this screen point; a negative depth puts
    // it behind the camera, mirrored through it.
    void PutAt(float x, float y, float depth = 10.0f) {
        // Flipping the sign of the whole position keeps x/z and y/z the same, so the point behind
        // the camera projects to the same x and y. This holds because the camera is at the origin.
        Vector3 world = engine::Camera::main()->ScreenToWorldPoint(Vector3(x, y, std::fabs(depth)));
        if (depth < 0) world = world * -1.0f;  // through the camera at the origin
        engine::GameObject::Find("p2")->transform().setPosition(world);
    }
    bool ArrowShown() { return arrow_ && arrow_->activeSelf(); }

    // The runtime gets a plain pointer to this, so the fixture has to keep it alive while scenes
    // load from it; TearDown clears that pointer before the members are destroyed.
    std::unique_ptr<engine::MemorySceneSource> source_;
    engine::Ref<game::SecondPlayerIndicator> indicator_;
    engine::GameObject* arrow_ = nullptr;
};

TEST_F(Indicator, StaysOffInTheNonLevelScenesAndWaitsForPlayerTwosPause) {
    // Scene 3 comes last because the rest of the test goes on in it, with the indicator still
    // enabled.
    for (int scene : {0, 1, 10, 11, 3}) {
        SCOPED_TRACE(scene);
        Fresh();
        SetUp();
        Build(scene);
        Frames(1);
        EXPECT_EQ(indicator_->enabled(), scene == 3);
    }
    PutAt(-500, 300);  // off-screen, but player two has not pressed Pause yet
    Frames(3);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(indicator_->found);
    Script(At(6) + " player1 Pause down\n");
    RunTo(6);
    EXPECT_TRUE(indicator_->found);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(Indicator, TheMarginCountsAsOnScreenAndTheArrowIsClampedInsideTheReferenceRect) {
    Build(3);
    Script(At(2) + " player1 Pause down\n");
    Frames(2);
    ASSERT_TRUE(indicator_->found);
    // The margin is in screen pixels and the arrow's position in reference units from the centre,
    // so x maps to x * 800 / W - 400. On a screen 600 high, y = 49 would give 49 - 300 = -251,
    // short of the -275 limit.
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    // For a character behind the camera the offset changes sign: x = 0.75 W maps to 600 - 400 =
    // 200, and the arrow is expected at -200.
    struct Case {
        float x, y, depth;
        bool shown;
        float ax, ay;  // the arrow's local position when shown
    } cases[] = {
        {W / 2, H / 2, 10, false, 0, 0},
        {50, 50, 10, false, 0, 0},            // exactly on the margin: on screen
        {W - 50, H - 50, 10, false, 0, 0},
        {49.5f, H / 2, 10, true, -350, 0},   // just inside the margin, clamped to the left edge
        {W / 2, 49, 10, true, 0, 49 * 600 / H - 300},  // inside the margin, short of the clamp
        {-1000, H / 2, 10, true, -350, 0},
        {W + 1000, -1000, 10, true, 350, -275},
        {W / 2, H + 10, 10, true, 0, 275},
        // Behind the camera: never on screen, and on the side the character is on. A character
        // behind and to the left projects to the right of the centre.
        {W / 2, H / 2, -10, true, 0, 0},
        {W * 0.75f, H / 2, -10, true, -200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " at depth " << c.depth);
        PutAt(c.x, c.y, c.depth);
        Frames(1);
        EXPECT_EQ(ArrowShown(), c.shown);
        if (!c.shown) continue;
        const Vector3 p = arrow_->transform().localPosition();
        EXPECT_NEAR(p.x, c.ax, 0.05f);
        EXPECT_NEAR(p.y, c.ay, 0.05f);
    }
}

TEST_F(Indicator, WithoutPlayerTwoAtTheFirstPauseItNeverShows) {
    Build(3);
    // With the tag gone, the look-up at the Pause finds nobody, yet found becomes true: it records
    // that the look-up was made, not that it succeeded.
    engine::GameObject::Find("p2")->setTag("Untagged");
    Script(At(2) + " player1 Pause down\n");
    Frames(3);
    EXPECT_TRUE(indicator_->found);
    engine::GameObject::Find("p2")->setTag("PlayerTwo");  // looked up once only
    // Off the left edge, where the arrow would show if the character had been picked up. PutAt
    // finds the character by name, so the tag does not affect it.
    PutAt(-1000, 0);
    Frames(3);
    EXPECT_FALSE(ArrowShown());
}

}  // namespace
