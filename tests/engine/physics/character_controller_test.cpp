// CharacterController::Move: sliding, never ending inside, and the flags the game steers by.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr CollisionFlags kNone = CollisionFlags::None, kBelow = CollisionFlags::Below,
                         kSides = CollisionFlags::Sides, kAbove = CollisionFlags::Above;

class CharacterControllerTest : public physics_test::PhysicsTest {
protected:
    // A character 2 high with radius 0.5, its feet at `feet`.
    Ref<CharacterController> Hero(const Vector3& feet) {
        hero = Place("hero", feet + Vector3(0, 1, 0))->AddComponent<CharacterController>();
        return hero;
    }
    Vector3 Feet() const { return hero->transform().position() - Vector3(0, 1, 0); }

    // One frame of the game's own rule: no fall speed while grounded, else gravity 20.
    CollisionFlags Frame(float speedX) {
        verticalSpeed = hero->isGrounded() ? 0.0f : verticalSpeed - 20.0f * kDt;
        return hero->Move(Vector3(speedX, verticalSpeed, 0) * kDt);
    }

    Ref<CharacterController> hero;
    float verticalSpeed = 0.0f;
};

TEST_F(CharacterControllerTest, WalkOffALedgeFallLandWalkIntoAWallAndJumpIntoACeiling) {
    Box("high", Vector3(0, -0.5f, 0), Vector3(10, 1, 4));       // top at 0, up to x = 5
    Box("low", Vector3(15, -5.5f, 0), Vector3(20, 1, 4));       // top at -5, from x = 5
    Box("wall", Vector3(20.5f, -3, 0), Vector3(1, 6, 4));       // face at x = 20
    Box("ceiling", Vector3(18, -2, 0), Vector3(4, 1, 4));       // underside at -2.5, x 16..20
    Hero(Vector3(3, 0, 0));

    // Walking on the high floor: ground under the feet every frame.
    while (Feet().x < 5.0f) ASSERT_EQ(Frame(3), kBelow) << "at x " << Feet().x;
    // Off the ledge once the capsule's round bottom has left the edge.
    int guard = 0;
    while (Frame(3) != kNone) ASSERT_LT(++guard, 30);
    EXPECT_GT(Feet().x, 5.0f);
    EXPECT_LT(Feet().x, 5.6f);
    // Falling: nothing touched until the landing, which ends on the low floor.
    guard = 0;
    while (Frame(3) == kNone) {
        ASSERT_GT(Feet().y, -5.0f - 1e-3f);
        ASSERT_LT(++guard, 120);
    }
    EXPECT_EQ(hero->collisionFlags(), kBelow);
    EXPECT_NEAR(Feet().y, -5.0f, 1e-3f);
    // Into the wall: stopped at its face, still on the ground.
    CollisionFlags flags = kNone;
    for (int i = 0; i < 400 && flags != (kBelow | kSides); ++i) flags = Frame(3);
    EXPECT_EQ(flags, kBelow | kSides);
    EXPECT_NEAR(Feet().x, 19.5f, 1e-3f);
    EXPECT_EQ(Frame(3), kBelow | kSides);
    EXPECT_NEAR(Feet().x, 19.5f, 1e-3f);
    // A jump under the ceiling: the head strikes it (Above, never Below on the way up).
    verticalSpeed = 6.0f;
    flags = hero->Move(Vector3(0, verticalSpeed, 0) * kDt);
    for (int i = 0; i < 60 && !HasFlag(flags, kAbove); ++i) {
        EXPECT_FALSE(HasFlag(flags, kBelow));
        verticalSpeed -= 20.0f * kDt;
        flags = hero->Move(Vector3(0, verticalSpeed, 0) * kDt);
    }
    EXPECT_EQ(flags, kAbove);
    EXPECT_NEAR(Feet().y + 2.0f, -2.5f, 1e-3f);
    // And down again onto the floor.
    guard = 0;
    while (Frame(0) != kBelow) ASSERT_LT(++guard, 120);
    EXPECT_NEAR(Feet().y, -5.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, ACharacterStandingStillOrWalkingIsGroundedEveryFrame) {
    const Vector3 moves[] = {
        Vector3(0, 0, 0),          // the game's grounded frame: no fall speed at all
        Vector3(0, -0.001f, 0),    // a tiny downward step
        Vector3(0, -0.3f, 0),      // a big one
        Vector3(0.05f, 0, 0.02f),  // walking on the level
        Vector3(0.05f, -0.003f, 0),
    };
    for (const Vector3& move : moves) {
        SCOPED_TRACE(::testing::Message() << "move " << move);
        SetUp();
        Box("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
        Hero(Vector3(0, 0, 0));
        for (int frame = 0; frame < 120; ++frame) {
            ASSERT_EQ(hero->Move(move), kBelow) << "frame " << frame;
            ASSERT_TRUE(hero->isGrounded());
            ASSERT_NEAR(Feet().y, 0.0f, 1e-3f);
        }
    }
}

TEST_F(CharacterControllerTest, AMoveThatGoesUpIsNeverGrounded) {
    auto floor = Box("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
    Hero(Vector3(0, 0, 0));
    EXPECT_EQ(hero->Move(Vector3(0, -0.01f, 0)), kBelow);
    EXPECT_EQ(hero->Move(Vector3(0.1f, 0.01f, 0)), kNone);
    EXPECT_FALSE(hero->isGrounded());
    EXPECT_EQ(hero->Move(Vector3(0.0f, -0.005f, 0)), kBelow);  // still within reach of the floor
    EXPECT_EQ(hero->Move(Vector3(0.0f, 0.2f, 0)), kNone);
    // Even when the floor rises into the feet during a jump, lifting the character.
    floor->transform().setPosition(Vector3(0, 0.1f, 0));
    EXPECT_EQ(hero->Move(Vector3(0.0f, 0.05f, 0)), kNone);
    EXPECT_GT(Feet().y, 0.55f);
}

TEST_F(CharacterControllerTest, SlopesAreGroundUpToTheSlopeLimit) {
    const struct {
        float degrees;
        CollisionFlags expected;
    } cases[] = {{0, kBelow}, {30, kBelow}, {40, kBelow}, {50, kSides}, {70, kSides}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees");
        SetUp();
        auto ramp = Box("ramp", Vector3::zero(), Vector3(20, 1, 4));
        ramp->transform().setRotation(Quaternion::Euler(0, 0, c.degrees));
        const Vector3 normal = ramp->transform().up();
        // Resting on the ramp's top face, just clear of it.
        hero = Place("hero", normal * 1.01f + Vector3(0, 0.5f, 0))->AddComponent<CharacterController>();
        EXPECT_EQ(hero->Move(Vector3(0, -0.05f, 0)), c.expected);
    }
}

TEST_F(CharacterControllerTest, StepsUpOntoWhatIsNoHigherThanTheStepOffset) {
    const struct {
        float height;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.28f, true}, {0.32f, false}, {1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "a step of " << c.height);
        SetUp();
        Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 4));
        Box("step", Vector3(6, c.height / 2, 0), Vector3(10, c.height, 4));  // from x = 1
        Hero(Vector3(0, 0, 0));
        for (int frame = 0; frame < 40; ++frame) ASSERT_TRUE(HasFlag(Frame(3), kBelow)) << "frame " << frame;
        if (c.climbs) {
            EXPECT_NEAR(Feet().y, c.height, 1e-3f);
            EXPECT_GT(Feet().x, 1.9f);  // climbing the edge costs a little of the way
        } else {
            EXPECT_NEAR(Feet().y, 0.0f, 1e-3f);
            EXPECT_EQ(hero->collisionFlags(), kBelow | kSides);
        }
    }
}

TEST_F(CharacterControllerTest, SteepSlopesAreNotWalkedUp) {
    Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 4));
    // A 60 degree slope rising from x = 3, its face towards the character.
    Box("slope", Vector3(3, 0, 0), Vector3(4, 0.2f, 4))->transform().setRotation(Quaternion::Euler(0, 0, 60));
    Hero(Vector3(0, 0, 0));
    for (int frame = 0; frame < 90; ++frame) Frame(3);
    EXPECT_LT(Feet().y, 0.05f);
    EXPECT_LT(Feet().x, 3.0f);
    EXPECT_EQ(hero->collisionFlags(), kBelow | kSides);
}

TEST_F(CharacterControllerTest, FastMovesStopAtThinWallsAndSlideAlongThem) {
    Box("wall", Vector3(3, 0, 0), Vector3(0.05f, 10, 10));  // face at x = 2.975
    Hero(Vector3(0, 0, 0));
    EXPECT_EQ(hero->Move(Vector3(10, 0, 0)), kSides);
    EXPECT_NEAR(hero->transform().position().x, 2.475f, 1e-3f);
    // Along the wall, the part of the move into it is taken away, the rest is kept.
    EXPECT_EQ(hero->Move(Vector3(1, 0, 2)), kSides);
    EXPECT_NEAR(hero->transform().position().x, 2.475f, 1e-3f);
    EXPECT_NEAR(hero->transform().position().z, 2.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, PassesThroughTriggersItsOwnCollidersAndMovingBodies) {
    Box("zone", Vector3(2, 0, 0), Vector3(1, 10, 10), true);
    auto ball = Place("ball", Vector3(4, 0, 0));
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->setUseGravity(false);
    Hero(Vector3(0, -1, 0));
    auto hat = Place("hat", Vector3(0, 1.5f, 0));
    hat->transform().SetParent(&hero->transform());
    hat->AddComponent<BoxCollider>();
    EXPECT_EQ(hero->Move(Vector3(6, 0, 0)), kNone);
    EXPECT_NEAR(hero->transform().position().x, 6.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, StopsAtKinematicBodiesAndIsLiftedByAPlatformRisingIntoIt) {
    auto platform = Box("platform", Vector3(0, -0.5f, 0), Vector3(4, 1, 4));
    platform->gameObject().AddComponent<Rigidbody>()->setIsKinematic(true);
    Hero(Vector3(0, 0, 0));
    ASSERT_EQ(hero->Move(Vector3(0, -0.01f, 0)), kBelow);
    platform->transform().setPosition(Vector3(0, -0.3f, 0));  // rose by 0.2 into the feet
    EXPECT_EQ(hero->Move(Vector3(0, -0.01f, 0)), kBelow);
    EXPECT_NEAR(Feet().y, 0.2f, 1e-3f);
}

TEST_F(CharacterControllerTest, VelocityIsTheDisplacementOverTheFrameTime) {
    Box("wall", Vector3(1.5f, 0, 0), Vector3(1, 10, 10));  // face at x = 1
    Hero(Vector3(0, 0, 0));
    Step(0.02);
    hero->Move(Vector3(0.1f, 0, 0));
    EXPECT_TRUE(hero->velocity() == Vector3(5, 0, 0)) << hero->velocity();
    hero->Move(Vector3(1, 0, 0));  // blocked after 0.4
    EXPECT_NEAR(hero->velocity().x, 0.4f / 0.02f, 1e-2f);
    Time::setTimeScale(0);
    Step(0.02);
    hero->Move(Vector3(0, 0, 0.1f));
    EXPECT_TRUE(hero->velocity() == Vector3::zero());
    EXPECT_NEAR(hero->transform().position().z, 0.1f, 1e-5f);
}

TEST_F(CharacterControllerTest, ADisabledControllerDoesNotMove) {
    Hero(Vector3::zero());
    hero->setEnabled(false);
    LogCapture log;
    EXPECT_EQ(hero->Move(Vector3(1, 0, 0)), kNone);
    EXPECT_TRUE(hero->transform().position() == Vector3(0, 1, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
