// The grid search of the trigger pass against the brute-force reference, on a random scene.
#include <random>

#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

// Plays one seeded scene twice, once with the brute-force pair search and once with the grid, and
// demands the same list of trigger calls from both. Run sets up the world, fills it with zones and
// movers, changes it over sixty frames and hands back what the listeners recorded. All randomness
// comes from one generator, so both runs must draw the same numbers in the same order. A second
// test checks which search is taken as the number of pairs grows.
class BroadphaseTest : public physics_test::PhysicsTest {
protected:
    // Builds the same random scene for a seed and runs it; returns every trigger call made.
    std::vector<std::string> Run(PhysicsWorld::PairSearch search, unsigned seed, bool& usedGrid) {
        // A test calls Run several times while gtest calls SetUp once per test, so each run has to
        // start its own fresh world.
        SetUp();
        PhysicsWorld::Get().SetPairSearch(search);
        std::mt19937 rng(seed);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        auto spot = [&] { return Vector3(uniform(-20, 20), uniform(-3, 3), uniform(-20, 20)); };
        auto turn = [&] { return Quaternion::Euler(uniform(0, 360), uniform(0, 360), uniform(0, 360)); };
        // Static zones and level geometry of every shape, one floor across many grid cells.
        std::vector<Ref<GameObject>> zones;
        for (int i = 0; i < 200; ++i) {
            auto g = Place("zone" + std::to_string(i), spot());
            g->transform().setRotation(turn());
            switch (i % 3) {
                case 0: g->AddComponent<BoxCollider>()->setSize(Vector3(uniform(0.2f, 3), uniform(0.2f, 3), uniform(0.2f, 3))); break;
                case 1: g->AddComponent<SphereCollider>()->setRadius(uniform(0.2f, 1.5f)); break;
                case 2: g->AddComponent<CapsuleCollider>()->setDirection(i % 4 == 0 ? 2 : 1); break;
            }
            // Zones 0, 5, 10 and so on are solid, 40 of the 200. The zones moved below, at frames
            // 5, 15 up to 55, are all among these.
            g->GetComponent<Collider>()->setIsTrigger(i % 5 != 0);
            Listen(g);
            zones.push_back(g);
        }
        Listen(Box("floor", Vector3(0, -3, 0), Vector3(60, 0.5f, 60), true)->gameObject());
        // Movers: characters, kinematic bodies with triggers and solid parts.
        std::vector<Ref<GameObject>> movers;
        for (int i = 0; i < 40; ++i) {
            auto g = Place("mover" + std::to_string(i), spot());
            if (i % 2 == 0) {
                g->AddComponent<CharacterController>();
            } else {
                g->AddComponent<Rigidbody>()->setIsKinematic(true);
                g->AddComponent<SphereCollider>()->setIsTrigger(i % 3 == 0);
            }
            Listen(g);
            movers.push_back(g);
        }
        // Stays true only if all sixty passes used the grid, as the result of each step is ANDed
        // in.
        usedGrid = true;
        for (int frame = 0; frame < 60; ++frame) {
            for (auto& g : movers) {
                // Mover 7 is destroyed in frame 30 and its Ref then tests false. It is skipped
                // before the roll, so it draws no more numbers in either run.
                if (!g) continue;
                const float roll = uniform(0, 1);
                if (roll < 0.03f) g->SetActive(!g->activeSelf());
                else if (roll < 0.06f) g->GetComponent<Collider>()->setEnabled(!g->GetComponent<Collider>()->enabled());
                else if (roll < 0.08f) g->transform().setPosition(spot());  // a teleport
                else g->transform().setPosition(g->transform().position() + Vector3(uniform(-1, 1), uniform(-0.5f, 0.5f), uniform(-1, 1)));
            }
            // Level geometry changes now and then too: moved by game code, added, removed.
            if (frame % 10 == 5) zones[frame]->transform().setPosition(spot());
            if (frame == 20) Listen(Box("late zone", Vector3::zero(), Vector3(8, 8, 8), true)->gameObject());
            if (frame == 30) Object::Destroy(movers[7]);
            if (frame == 40) Object::Destroy(zones[1]);
            Step();
            usedGrid = usedGrid && PhysicsWorld::Get().lastPassUsedGrid();
        }
        return Take();
    }
};

TEST_F(BroadphaseTest, TheGridFindsExactlyTheBruteForcePairs) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Each flag starts as the opposite of what is expected below, so a Run that left it unset
        // would fail the test.
        bool grid = false, brute = true;
        const auto reference = Run(PhysicsWorld::PairSearch::BruteForce, seed, brute);
        const auto searched = Run(PhysicsWorld::PairSearch::Grid, seed, grid);
        EXPECT_FALSE(brute);
        EXPECT_TRUE(grid);
        EXPECT_GT(reference.size(), 500u);  // the scene does touch a lot
        // Vectors compare element by element, so the calls must also come in the same order.
        EXPECT_EQ(searched, reference);
    }
}

TEST_F(BroadphaseTest, AutomaticUsesTheGridOnlyForManyPairs) {
    Box("zone", Vector3::zero(), Vector3(1, 1, 1), true);
    Place("hero", Vector3::zero())->AddComponent<CharacterController>();
    Step();
    EXPECT_FALSE(PhysicsWorld::Get().lastPassUsedGrid());
    // The extra characters stand at x = 5 to 104, clear of the unit zone at the origin. They add
    // pairs to search but no touches, so the hero's pair stays the only one.
    for (int i = 0; i < 100; ++i) Place("m" + std::to_string(i), Vector3(5.0f + i, 0, 0))->AddComponent<CharacterController>();
    Step();
    EXPECT_TRUE(PhysicsWorld::Get().lastPassUsedGrid());
    EXPECT_EQ(PhysicsWorld::Get().touchingPairs(), 1u);
}

}  // namespace
