// Rigid bodies: integration against hand values, force modes, spin, and resting on the floor.
#include <cmath>

#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class RigidbodyTest : public physics_test::PhysicsTest {
protected:
    Ref<Rigidbody> Body(const Vector3& position, bool gravity = true) {
        auto body = Place("body", position)->AddComponent<Rigidbody>();
        body->setUseGravity(gravity);
        return body;
    }
};

TEST_F(RigidbodyTest, OneStepOfGravity) {
    auto body = Body(Vector3(0, 10, 0));
    Step(0.02);
    // Velocity first, then the position with the new velocity.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-6f);
    EXPECT_NEAR(body->position().y, 10.0f - 9.81f * 0.02f * 0.02f, 1e-6f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-9f);
}

TEST_F(RigidbodyTest, ForceModes) {
    // A push of (4, 0, 0) on a body of mass 2, then one step of 0.02 s.
    const struct {
        ForceMode mode;
        float atOnce, afterStep;
    } cases[] = {
        {ForceMode::Force, 0.0f, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 0.0f, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f, 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SetUp();
        auto body = Body(Vector3::zero(), false);
        body->setMass(2);
        body->AddForce(Vector3(4, 0, 0), c.mode);
        EXPECT_NEAR(body->velocity().x, c.atOnce, 1e-6f);
        Step(0.02);
        EXPECT_NEAR(body->velocity().x, c.afterStep, 1e-6f);
        Step(0.02);  // gathered forces are used up by the step
        EXPECT_NEAR(body->velocity().x, c.afterStep, 1e-6f);
        EXPECT_NEAR(body->position().x, c.afterStep * 0.04f, 1e-6f);
    }
}

TEST_F(RigidbodyTest, DragSlowsBothMotions) {
    auto body = Body(Vector3::zero(), false);
    body->setDrag(5);
    body->setAngularDrag(10);
    body->setVelocity(Vector3(0, 0, 10));
    body->setAngularVelocity(Vector3(0, 2, 0));
    Step(0.02);
    EXPECT_NEAR(body->velocity().z, 10.0f * (1.0f - 5 * 0.02f), 1e-5f);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f * (1.0f - 10 * 0.02f), 1e-5f);
}

TEST_F(RigidbodyTest, RelativeTorqueTurnsInTheBodysFrameAndSpinIsCapped) {
    auto body = Body(Vector3::zero(), false);
    body->setAngularDrag(0);
    body->transform().setRotation(Quaternion::Euler(0, 90, 0));  // its own x axis is the world's -z
    body->AddRelativeTorque(Vector3(-50, 0, 0), ForceMode::Acceleration);
    Step(0.02);
    EXPECT_TRUE(body->angularVelocity() == Vector3(0, 0, 1)) << body->angularVelocity();
    // Much more: held to the default limit of 7, and to a raised limit once raised.
    body->AddRelativeTorque(Vector3(-5000, 0, 0), ForceMode::Acceleration);
    Step(0.02);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 7.0f, 1e-4f);
    body->setMaxAngularVelocity(100);
    body->AddRelativeTorque(Vector3(-50000, 0, 0), ForceMode::Acceleration);
    Step(0.02);
    EXPECT_NEAR(body->angularVelocity().z, 100.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SpinTurnsTheBody) {
    auto body = Body(Vector3::zero(), false);
    body->setAngularDrag(0);
    body->setAngularVelocity(Vector3(0, Mathf::PI, 0));  // half a turn a second about up
    for (int i = 0; i < 30; ++i) Step(1.0 / 60);
    // A quarter turn after half a second: forward now points along x.
    EXPECT_TRUE(body->transform().forward() == Vector3(1, 0, 0)) << body->transform().forward();
}

TEST_F(RigidbodyTest, KinematicAndInactiveBodiesAreNotMovedByTheStep) {
    auto kinematic = Body(Vector3(0, 5, 0));
    kinematic->setIsKinematic(true);
    kinematic->AddForce(Vector3(100, 0, 0), ForceMode::VelocityChange);
    auto parked = Body(Vector3(3, 5, 0));
    parked->gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(kinematic->position() == Vector3(0, 5, 0));
    EXPECT_TRUE(kinematic->velocity() == Vector3::zero());
    EXPECT_TRUE(parked->position() == Vector3(3, 5, 0));
    kinematic->MovePosition(Vector3(1, 2, 3));
    EXPECT_TRUE(kinematic->transform().position() == Vector3(1, 2, 3));
}

TEST_F(RigidbodyTest, NothingMovesWhileTimeStandsStill) {
    auto body = Body(Vector3(0, 5, 0));
    body->setVelocity(Vector3(1, 0, 0));
    Time::setTimeScale(0);
    Step();
    EXPECT_TRUE(body->position() == Vector3(0, 5, 0));
    EXPECT_TRUE(body->velocity() == Vector3(1, 0, 0));
}

TEST_F(RigidbodyTest, ThrownBodiesComeToRestOnTheFloor) {
    Box("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));  // top at 0
    auto ball = Body(Vector3(0, 2, 0));
    ball->gameObject().AddComponent<SphereCollider>()->setRadius(0.25f);
    ball->setVelocity(Vector3(3, 4, 0));
    auto crate = Body(Vector3(5, 3, 0));
    crate->gameObject().AddComponent<BoxCollider>()->setSize(Vector3(1, 1, 1));
    crate->setVelocity(Vector3(0, -250, 0));  // in one step it would pass its own size and more
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        ASSERT_GE(ball->position().y, 0.25f - 1e-3f) << "frame " << frame;
        ASSERT_GE(crate->position().y, 0.5f - 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(ball->position().y, 0.25f, 1e-3f);
    EXPECT_NEAR(crate->position().y, 0.5f, 1e-3f);
    // No bounce, and sliding ends in friction.
    EXPECT_LT(ball->velocity().magnitude(), 1e-3f);
    EXPECT_LT(crate->velocity().magnitude(), 1e-3f);
}

TEST_F(RigidbodyTest, ABodyStopsAgainstAWallButKeepsFallingAlongIt) {
    Box("wall", Vector3(2, 0, 0), Vector3(1, 100, 10));  // face at x = 1.5
    auto ball = Body(Vector3(0, 10, 0));
    ball->gameObject().AddComponent<SphereCollider>()->setRadius(0.5f);
    ball->setVelocity(Vector3(30, 0, 0));
    for (int frame = 0; frame < 10; ++frame) Step(0.02);
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball->velocity().x, 0.0f, 1e-4f);
    EXPECT_LT(ball->velocity().y, -1.0f);
}

}  // namespace
