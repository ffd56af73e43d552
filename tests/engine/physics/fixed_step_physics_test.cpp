// Physics in fixed steps: forces and triggers do the same whatever the frame rate, and the
// world lists only what takes part.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class FixedStepPhysicsTest : public physics_test::PhysicsTest {
protected:
    static Ref<Rigidbody> FloatingBody(float mass) {
        auto body = Place("body", Vector3::zero())->AddComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setMass(mass);
        return body;
    }
    static void RunOneSecond(double fps) { Runtime::Get().RunFrames(static_cast<int>(std::lround(fps)), 1.0 / fps); }
};

// Pushes once, in its first Update.
class OnePush : public MonoBehaviour {
public:
    Vector3 force;
    ForceMode mode = ForceMode::Force;
    bool done = false;
    float pushedAt = 0;  // the physics clock then
    void Update() override {
        if (done) return;
        done = true;
        pushedAt = Time::fixedTime();
        GetComponent<Rigidbody>()->AddForce(force, mode);
    }
};

// Pushes in every fixed step.
class SteadyPush : public MonoBehaviour {
public:
    Vector3 force;
    void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(force); }
};

TEST_F(FixedStepPhysicsTest, OnePushGivesTheSameSpeedAtEveryFrameRate) {
    // forward x 1000 on a body of 2 kg, pushed once in Update, then one second of frames.
    const struct {
        ForceMode mode;
        float speed;
    } modes[] = {
        {ForceMode::Force, 1000.0f / 2.0f * 0.02f},  // for one fixed step
        {ForceMode::Acceleration, 1000.0f * 0.02f},  // mass ignored
        {ForceMode::Impulse, 1000.0f / 2.0f},         // at once
        {ForceMode::VelocityChange, 1000.0f},         // at once, mass ignored
    };
    for (double fps : {30.0, 60.0, 144.0})
        for (const auto& m : modes) {
            SCOPED_TRACE(std::to_string(fps) + " fps, mode " + std::to_string(static_cast<int>(m.mode)));
            SetUp();
            auto body = FloatingBody(2.0f);
            auto push = body->gameObject().AddComponent<OnePush>();
            push->force = Vector3::forward() * 1000.0f;
            push->mode = m.mode;
            RunOneSecond(fps);
            EXPECT_NEAR(body->velocity().z, m.speed, m.speed * 1e-5f);
            // At that speed for every step after the push.
            EXPECT_NEAR(body->position().z, m.speed * (Time::fixedTime() - push->pushedAt), m.speed * 1e-4f);
        }
    // The figure the game relies on: 1 kg, default mode.
    for (double fps : {30.0, 60.0, 144.0}) {
        SetUp();
        auto body = FloatingBody(1.0f);
        body->gameObject().AddComponent<OnePush>()->force = Vector3::forward() * 1000.0f;
        RunOneSecond(fps);
        EXPECT_NEAR(body->velocity().z, 20.0f, 1e-4f) << fps << " fps";
    }
}

TEST_F(FixedStepPhysicsTest, AForceInEveryFixedStepAcceleratesByTheSecond) {
    for (double fps : {30.0, 60.0, 144.0}) {
        SetUp();
        auto body = FloatingBody(1.0f);
        body->gameObject().AddComponent<SteadyPush>()->force = Vector3(0, 0, 10);
        RunOneSecond(fps);
        // Pushed from the second step on (the first comes before its Start at 30 fps, and the
        // first frames at 60 and 144 fps owe no step).
        const float pushedSteps = fps == 30.0 ? 49.0f : 50.0f;
        EXPECT_NEAR(body->velocity().z, 10.0f * 0.02f * pushedSteps, 1e-3f) << fps << " fps";
    }
}

TEST_F(FixedStepPhysicsTest, GravityAndTimeScale) {
    auto body = Place("body", Vector3::zero())->AddComponent<Rigidbody>();
    Time::setTimeScale(0.0f);
    Runtime::Get().RunFrames(30, 1.0 / 60.0);
    EXPECT_TRUE(body->velocity() == Vector3::zero());
    EXPECT_TRUE(body->position() == Vector3::zero());
    // Half speed: half a second of game time in a second of frames, 25 steps.
    Time::setTimeScale(0.5f);
    RunOneSecond(60);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f, 1e-3f);
}

// Notes whether a trigger message came from inside a fixed step, and the step's clock.
class StepWitness : public MonoBehaviour {
public:
    int enters = 0, exits = 0;
    bool allInStep = true;
    float deltaTime = 0;
    void OnTriggerEnter(Ref<Collider>) override { Note(); ++enters; }
    void OnTriggerExit(Ref<Collider>) override { Note(); ++exits; }
    void Note() {
        allInStep = allInStep && Time::inFixedTimeStep();
        deltaTime = Time::deltaTime();
    }
};

TEST_F(FixedStepPhysicsTest, TriggersAreFoundAndReportedInFixedSteps) {
    Box("zone", Vector3::zero(), Vector3(2, 2, 2), true);
    auto hero = Place("hero", Vector3(0.5f, 0, 0));
    hero->AddComponent<CharacterController>();
    auto witness = hero->AddComponent<StepWitness>();
    const double dt = 1.0 / 144.0;
    // At 144 fps the first step falls in the third frame: the touch is reported there.
    Runtime::Get().RunFrames(2, dt);
    EXPECT_EQ(witness->enters, 0);
    Runtime::Get().Step(dt);
    EXPECT_EQ(witness->enters, 1);
    EXPECT_TRUE(witness->allInStep);
    EXPECT_FLOAT_EQ(witness->deltaTime, 0.02f);

    // Moved out right after a step: the exit waits for the next frame that owes a step.
    hero->transform().setPosition(Vector3(10, 0, 0));
    Runtime::Get().RunFrames(2, dt);
    EXPECT_EQ(witness->exits, 0);
    Runtime::Get().Step(dt);
    EXPECT_EQ(witness->exits, 1);

    // While time stands still nothing is found, however long the frames run.
    Time::setTimeScale(0.0f);
    hero->transform().setPosition(Vector3(0.5f, 0, 0));
    Runtime::Get().RunFrames(20, dt);
    EXPECT_EQ(witness->enters, 1);
    Time::setTimeScale(1.0f);
    Runtime::Get().RunFrames(3, dt);
    EXPECT_EQ(witness->enters, 2);
    EXPECT_TRUE(witness->allInStep);
}

TEST_F(FixedStepPhysicsTest, TheWorldListsOnlyWhatTakesPart) {
    auto& world = PhysicsWorld::Get();
    auto box = Box("box", Vector3::zero(), Vector3::one());
    auto body = box->gameObject().AddComponent<Rigidbody>();
    auto listed = [&] { return std::make_pair(world.colliders().size(), world.bodies().size()); };
    EXPECT_EQ(listed(), std::make_pair(size_t{1}, size_t{1}));
    box->setEnabled(false);
    EXPECT_EQ(listed(), std::make_pair(size_t{0}, size_t{1}));
    box->setEnabled(true);
    box->gameObject().SetActive(false);
    EXPECT_EQ(listed(), std::make_pair(size_t{0}, size_t{0}));
    // Switched off while inactive: still out once the object is back.
    box->setEnabled(false);
    box->gameObject().SetActive(true);
    EXPECT_EQ(listed(), std::make_pair(size_t{0}, size_t{1}));
    box->setEnabled(true);
    EXPECT_EQ(listed(), std::make_pair(size_t{1}, size_t{1}));

    // A parent's activity counts; an object outside the world is never listed.
    auto parent = Place("parent", Vector3::zero());
    auto child = Box("child", Vector3::zero(), Vector3::one());
    child->transform().SetParent(&parent->transform());
    EXPECT_EQ(world.colliders().size(), 2u);
    parent->SetActive(false);
    EXPECT_EQ(world.colliders().size(), 1u);
    parent->SetActive(true);
    auto outside = std::make_unique<GameObject>("outside");
    outside->AddComponent<SphereCollider>();
    outside->AddComponent<Rigidbody>();
    EXPECT_EQ(listed(), std::make_pair(size_t{2}, size_t{1}));
    // Cloned into the world, it is.
    Object::Instantiate(Ref<GameObject>(outside.get()));
    EXPECT_EQ(listed(), std::make_pair(size_t{3}, size_t{2}));

    // Destroyed: out at the end of the frame; a component destroyed alone as well.
    Object::Destroy(&box->gameObject());
    EXPECT_EQ(world.colliders().size(), 3u);
    Step();
    EXPECT_EQ(listed(), std::make_pair(size_t{2}, size_t{1}));
    Object::Destroy(child);
    Step();
    EXPECT_EQ(world.colliders().size(), 1u);
    outside.reset();
    EXPECT_EQ(world.colliders().size(), 1u);
}

}  // namespace
