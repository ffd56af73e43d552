// Player throws (timeline, hit-layer block, material table) and the two projectile shooters.
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "player/player_throw_action.h"
#include "player/projectile_shooters.h"
#include "tests/player/player_world.h"

using namespace playertest;
using game::PlayerThrowAction;

namespace {

// Matching at position 0 keeps a name that has something appended, so "ShotA" finds the clones of
// one prefab and "Shot" those of all four. The pointers own nothing. The tests therefore call this
// again after running frames, because a shot found earlier may have left the world by then.
std::vector<engine::GameObject*> Clones(const std::string& prefix) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : engine::Runtime::Get().Objects())
        if (g->name().rfind(prefix, 0) == 0 && g->inWorld()) out.push_back(g);
    return out;
}

class Throws : public PlayerWorld {
protected:
    // The base set-up has to come first: it starts the fresh run and registers the components, and
    // the assets below are added to that run. The tests that loop over cases also call this by
    // hand.
    void SetUp() override {
        PlayerWorld::SetUp();
        auto& assets = engine::AssetDatabase::Instance();
        // ThrowClip and HitClip back the animator states in Build. The assets named "Throw" and
        // "Shoot" are separate clips for the shooters' Animation component, so the 1 s throw
        // length asserted below comes from ThrowClip and not from "Throw".
        assets.Add("ThrowClip", std::make_unique<engine::AnimationClip>(1.0f));
        assets.Add("HitClip", std::make_unique<engine::AnimationClip>(0.5f));
        assets.Add("Throw", std::make_unique<engine::AnimationClip>(0.4f));
        assets.Add("Shoot", std::make_unique<engine::AnimationClip>(0.4f));
        for (const char* m : {"Plain", "M1", "M2", "M3", "M4", "Other"}) assets.Add(m, std::make_unique<engine::Material>());
        for (const char* p : {"ShotA", "ShotB", "ShotC", "ShotD"}) {
            // Declared inside the loop because AddPrefab takes the vector by move, so each prefab
            // needs a new one.
            std::vector<std::unique_ptr<engine::GameObject>> objects;
            std::string error;
            Json prefab = {{"objects",
                            {{{"id", "p"}, {"name", p}, {"components", {{{"type", "Rigidbody"}, {"useGravity", false}}}}}}}};
            ASSERT_TRUE(engine::SceneLoader::LoadText(prefab.dump(), std::string(p) + ".json", objects, error)) << error;
            assets.AddPrefab(p, std::move(objects));
        }
    }

    // A character wearing `material` with a throw of `playerNumber`, facing +x, its controller off.
    void Build(const std::string& material, int playerNumber = 1) {
        // The order of the layers sets their indices, which the tests use as bare numbers: 0 is
        // the base, 1 the throw and 2 the hit layer. Inserting or reordering a layer here means
        // changing those calls too.
        Json animator = {{"type", "Animator"},
                         {"layers",
                          {{{"name", "Base Layer"}, {"states", {"Idle"}}},
                           {{"name", "Throw Layer"}, {"states", {{{"name", "Throw"}, {"clip", "ThrowClip"}}}}},
                           {{"name", "Hit Layer"}, {"states", {{{"name", "Hit"}, {"clip", "HitClip"}}}}}}}};
        // Materials and prefabs pair up by number, so M1 goes with ShotA, M2 with ShotB and M3
        // with ShotC. Plain has no prefab, and the material "Other" is left out on purpose to give
        // the tests an unlisted one.
        Json action = {{"type", "PlayerThrowAction"},
                       {"projectilePrefab1", {{"prefab", "ShotA"}}},
                       {"projectilePrefab2", {{"prefab", "ShotB"}}},
                       {"projectilePrefab3", {{"prefab", "ShotC"}}},
                       {"plainMaterial", "Plain"},
                       {"material1", "M1"},
                       {"material2", "M2"},
                       {"material3", "M3"},
                       {"hitCollider", {{"ref", "hand"}, {"component", "SphereCollider"}}},
                       {"characterRenderer", {{"ref", "p1"}, {"component", "MeshRenderer"}}},
                       {"playerNumber", playerNumber}};
        Json one = {{"id", "p1"},
                    {"name", "p1"},
                    {"tag", "Player"},
                    {"rotation", {0, 90, 0}},
                    {"components", {animator, {{"type", "MeshRenderer"}, {"materials", {material}}}, action}}};
        // The collider starts disabled, so finding it enabled means that a throw, or the test
        // itself, switched it on.
        Json hand = {{"id", "hand"},
                     {"name", "hand"},
                     {"parent", "p1"},
                     {"components", {{{"type", "SphereCollider"}, {"isTrigger", true}, {"enabled", false}}}}};
        // All objects go into one call because p1 refers to the hand while the hand names p1 as
        // its parent.
        ASSERT_TRUE(Spawn({Ground(), MainCamera(), one, hand}));
        action_ = Find<PlayerThrowAction>("p1");
        animator_ = Find<engine::Animator>("p1");
        hand_ = Find<engine::Collider>("hand");
    }
    // Input players count from 0 while playerNumber counts from 1, so player 1 throws with
    // "player0". No release is written, so the action stays down until another script line lifts
    // it.
    std::string Held(int frame, int player = 0) {
        return At(frame) + " player" + std::to_string(player) + " Throw down\n";
    }

    engine::Ref<PlayerThrowAction> action_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider> hand_;
};

TEST_F(Throws, AThrowBlendsLayerOneOverTheStateLengthAndHoldingThrowsAgainAtOnce) {
    Build("Plain");
    Script(Held(2));  // held from frame 2 on
    Frames(1);
    EXPECT_FALSE(action_->busy);
    // Entry i holds the state after frame i + 2, so entry 0 is the frame on which the throw
    // starts.
    std::vector<float> weights;
    std::vector<bool> busy, hand;
    for (int f = 2; f <= 140; ++f) {
        Frames(1);
        weights.push_back(animator_->GetLayerWeight(1));
        busy.push_back(action_->busy);
        hand.push_back(hand_->enabled());
    }
    EXPECT_FLOAT_EQ(action_->throwStateLength, 1.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat(game::AnimThrowSpeed), 2.0f);
    // Frame 2 starts; the blend reads the length on frame 3 and rises on a 0.2 s ramp, stopping
    // at 0.15 s (near 0.75), then holds 1 for 0.7 s and falls the same way.
    EXPECT_TRUE(busy[0] && hand[0]);
    EXPECT_FLOAT_EQ(weights[1], 0.0f);
    EXPECT_NEAR(weights[2], (1 / 60.0f) / 0.2f, 1e-4);
    // Takes the peak of the rise only: once a weight of exactly 1 has been seen, the falling
    // values no longer count. The loop stops at the first frame that is not busy, which keeps the
    // second throw out of both figures.
    float fadeInTop = 0;
    int full = 0, end = -1;
    for (size_t i = 0; i < weights.size() && end < 0; ++i) {
        if (weights[i] == 1.0f) ++full;
        else if (full == 0) fadeInTop = std::max(fadeInTop, weights[i]);
        if (!busy[i]) end = static_cast<int>(i);
    }
    // One frame adds 1/12 to the weight, so the rise ends after 8 or 9 steps, at 0.667 or 0.75.
    // The two bounds admit just these.
    EXPECT_GT(fadeInTop, 0.65f);
    EXPECT_LT(fadeInTop, 0.76f);
    EXPECT_NEAR(full, 42, 1);  // 0.7 s of the 1 s state
    // Must be fatal, since end is used as an index below and would still be -1 had the throw not
    // finished.
    ASSERT_GT(end, 0);
    EXPECT_NEAR(end / 60.0, 1.0, 0.1);  // about the state's length plus a few frames
    EXPECT_FLOAT_EQ(weights[end], 0.0f);
    EXPECT_FALSE(hand[end]);
    // Still held: the next throw starts on the very next frame.
    EXPECT_TRUE(busy[end + 1]);
    EXPECT_TRUE(hand[end + 1]);
}

TEST_F(Throws, TheHitLayerBlocksAThrowAndLeavesTheHitColliderAlone) {
    Build("M1");
    // The two weights in this test bracket the limit: 0.001 on the hit layer still blocks, 0.0009
    // no longer does.
    animator_->SetLayerWeight(2, 0.001f);
    hand_->setEnabled(true);
    Script(Held(2));
    Frames(10);
    EXPECT_FALSE(action_->busy);
    EXPECT_TRUE(hand_->enabled());  // not forced off while the hit layer is up
    EXPECT_TRUE(Clones("ShotA").empty());
    // The button has been down since frame 2, so the throw starts on the next frame without a new
    // press.
    animator_->SetLayerWeight(2, 0.0009f);
    Frames(1);
    EXPECT_TRUE(action_->busy);
    EXPECT_EQ(Clones("ShotA").size(), 1u);
}

TEST_F(Throws, TheWornMaterialPicksTheProjectileForPlayerOneOnly) {
    struct Case {
        const char* material;
        int player;
        const char* shot;  // null: nothing flies
        float lifetime;
    } cases[] = {
        {"Plain", 1, nullptr, 0}, {"M1", 1, "ShotA", 1.0f}, {"M2", 1, "ShotB", 2.0f},
        {"M3", 1, "ShotC", 3.0f}, {"Other", 1, nullptr, 0}, {"M1", 2, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << " on player " << c.player);
        // Each row needs its own run: script times count from the start of the run, and a shot
        // left from the row before would spoil the counts.
        Fresh();
        SetUp();
        Build(c.material, c.player);
        // Releasing on frame 3 limits the row to one throw. A held button would throw again after
        // about a second and add a shot while the longer lifetimes are still being measured.
        Script(Held(2, c.player - 1) + At(3) + " player" + std::to_string(c.player - 1) + " Throw up\n");
        Frames(2);
        EXPECT_TRUE(action_->busy);  // the throw plays either way
        EXPECT_TRUE(hand_->enabled());
        auto shots = Clones("Shot");
        if (!c.shot) {
            EXPECT_TRUE(shots.empty());
            EXPECT_FALSE(action_->lastProjectile);
            continue;
        }
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->name().rfind(c.shot, 0), 0u);
        EXPECT_FLOAT_EQ(action_->projectileSpeed, 11.0f);
        EXPECT_FLOAT_EQ(action_->projectileLifetime, c.lifetime);
        const engine::Vector3 v = shots[0]->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_NEAR(v.x, 11.0f, 1e-4);  // along the character's forward, which faces +x
        EXPECT_NEAR(v.z, 0.0f, 1e-4);
        // The shot leaves on frame 2, the last one run so far. For a lifetime of 1 s this looks 57
        // frames later, when it must still fly, and the second look comes at 61 frames, just past
        // the 60 it may live.
        Frames(static_cast<int>(c.lifetime * 60) - 3);
        EXPECT_EQ(Clones(c.shot).size(), 1u);
        Frames(4);
        EXPECT_TRUE(Clones(c.shot).empty());
    }
}

class Shooters : public Throws {
protected:
    static constexpr double kStep = 1.0 / 64.0;  // exact in binary, so 0.5 s is 32 frames
    // Tests in this class step time with this and not with Frames, whose 1/60 s step would not
    // match the script times from In.
    void Run(int frames) { engine::Runtime::Get().RunFrames(frames, kStep); }
    // Script time inside frame n at kStep.
    static std::string In(int frame) { return std::to_string((frame - 0.5) * kStep); }

    void BuildShooter(const std::string& type, Json fields) {
        Json shooter = {{"type", type}, {"animationObject", {{"ref", "anim"}}}};
        // The given fields are merged last, so they can also replace the defaults above.
        shooter.update(fields);
        Json gun = {{"id", "gun"}, {"name", "Gun"}, {"rotation", {0, -90, 0}}, {"components", {shooter}}};
        // Automatic play is off, so a clip found playing was started by the shooter.
        Json anim = {{"id", "anim"},
                     {"name", "GunAnimation"},
                     {"components", {{{"type", "Animation"}, {"clips", {"Throw", "Shoot"}}, {"playAutomatically", false}}}}};
        // Look starts out in M4, which lets a test that lists M4 fire without calling Wear.
        Json look = {{"id", "look"}, {"name", "Look"}, {"components", {{{"type", "MeshRenderer"}, {"materials", {"M4"}}}}}};
        ASSERT_TRUE(Spawn({gun, anim, look}));
    }
    void Wear(const std::string& material) {
        auto r = engine::GameObject::Find("Look")->GetComponent<engine::Renderer>();
        r->setSharedMaterial(engine::AssetDatabase::Instance().Get<engine::Material>(material));
    }
};

TEST_F(Shooters, TheMaterialPicksThePrefabAndRowAKeepsWhatTheLastShotLeft) {
    BuildShooter("ProjectileShooter", {{"prefabA", {{"prefab", "ShotA"}}},
                                       {"prefabB", {{"prefab", "ShotB"}}},
                                       {"prefabC", {{"prefab", "ShotC"}}},
                                       {"prefabD", {{"prefab", "ShotD"}}},
                                       {"lifetime", 0.75},
                                       {"rendererObject", {{"ref", "look"}}},
                                       {"materialA", "M1"},
                                       {"materialB", "M2"},
                                       {"materialC", "M3"},
                                       {"materialD", "M4"}});
    auto gun = Find<game::ProjectileShooter>("Gun");
    Script(In(1) + " button Fire2 down\n");
    struct Step {
        const char* wear;
        const char* shot;
        int speed;
        // The order of the steps matters. M1 first fires with the starting speed 8 and the
        // configured 0.75 s; after M4 has set 11 and 3 s, the same M1 fires with those values.
        float lifetime;
    } steps[] = {{"M1", "ShotA", 8, 0.75f}, {"M4", "ShotD", 11, 3.0f}, {"M1", "ShotA", 11, 3.0f},
                 {"M2", "ShotB", 11, 1.0f}, {"M3", "ShotC", 11, 2.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.wear);
        Wear(s.wear);
        // Counting the difference works because no shot can expire within its own step: the
        // shortest life, 0.75 s, is 48 frames against the 32 run here.
        const size_t before = Clones(s.shot).size();
        Run(32);  // one reload: exactly one shot
        EXPECT_EQ(Clones(s.shot).size(), before + 1);
        EXPECT_EQ(gun->speed, s.speed);
        EXPECT_FLOAT_EQ(gun->lifetime, s.lifetime);
    }
    // The clip plays at speed 2 while reloading.
    auto& animation = *Find<engine::Animation>("GunAnimation");
    EXPECT_TRUE(animation.IsPlaying("Throw"));
    EXPECT_FLOAT_EQ(animation["Throw"].speed(), 2.0f);
    // An unlisted material fires nothing and lets the timer run on.
    Wear("Other");
    for (int f = 0; f < 64; ++f) {
        // Compared frame by frame, because older shots expire during this second and could hide a
        // new one in a single count at the end. The number may fall but must not rise.
        const size_t shots = Clones("Shot").size();
        Run(1);
        EXPECT_LE(Clones("Shot").size(), shots);
    }
    // The 64 steps alone add 1 s, so a value above 0.9 shows that the timer was neither reset nor
    // stopped at the 0.5 s reload time.
    EXPECT_GT(gun->timer, 0.9f);
}

TEST_F(Shooters, HoldingFireShootsEveryReloadTimeAlongTheForwardAxis) {
    BuildShooter("SimpleProjectileShooter", {{"prefab", {{"prefab", "ShotA"}}}, {"lifetime", 5.0}});
    auto gun = Find<game::SimpleProjectileShooter>("Gun");
    auto& animation = *Find<engine::Animation>("GunAnimation");
    Run(3);
    EXPECT_FALSE(animation.IsPlaying("Shoot"));  // the timer starts above the reload time
    Script(In(4) + " button Fire3 down\n" + In(100) + " button Fire3 up\n");
    std::vector<int> shotFrames;
    size_t seen = 0;
    for (int f = 4; f <= 120; ++f) {
        Run(1);
        // A growing count marks a new shot only while none expires. The lifetime of 5 s is 320
        // frames, well beyond the 120 run here.
        if (Clones("ShotA").size() > seen) {
            seen = Clones("ShotA").size();
            shotFrames.push_back(f);
            EXPECT_TRUE(animation.IsPlaying("Shoot"));
            EXPECT_FLOAT_EQ(animation["Shoot"].speed(), 3.0f);
        }
    }
    // The first at once, then one every 0.5 s (on the frame the timer reaches it).
    EXPECT_EQ(shotFrames, (std::vector<int>{4, 36, 68}));
    const engine::Vector3 v = Clones("ShotA")[0]->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, -8.0f, 1e-4);  // speed 8 along the gun's forward, which faces -x
    // The last shot on frame 68 reset the timer and the loop ended on frame 120, which leaves 52
    // steps, or 0.8125 s.
    EXPECT_FLOAT_EQ(gun->timer, 52 * kStep);
}

// Both shooters' shots leave the world once their lifetime is over.
TEST_F(Shooters, AShotIsGoneAfterItsLifetime) {
    struct Case {
        const char* type;
        Json fields;
        const char* button;
    };
    // The second row lists M4 as materialA because Look already wears it, and row A is the one
    // that fires with the configured lifetime.
    const Case cases[] = {
        {"SimpleProjectileShooter", {{"prefab", {{"prefab", "ShotA"}}}, {"lifetime", 0.75}}, "Fire3"},
        {"ProjectileShooter",
         {{"prefabA", {{"prefab", "ShotA"}}}, {"lifetime", 0.75}, {"rendererObject", {{"ref", "look"}}}, {"materialA", "M4"}},
         "Fire2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fresh();
        SetUp();
        BuildShooter(c.type, c.fields);
        // One frame of fire gives a single shot, so the counts below follow that shot alone.
        Script(In(1) + " button " + c.button + " down\n" + In(2) + " button " + c.button + " up\n");
        Run(2);
        ASSERT_EQ(Clones("ShotA").size(), 1u);
        // The lifetime of 0.75 s is 48 steps. The checks come after 46 and 50 frames of the run,
        // one on each side of it.
        Run(44);  // 0.72 s after the shot
        EXPECT_EQ(Clones("ShotA").size(), 1u);
        Run(4);  // 0.78 s
        EXPECT_TRUE(Clones("ShotA").empty());
    }
}

}  // namespace
