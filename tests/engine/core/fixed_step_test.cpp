// The fixed physics step: how many steps a frame runs, the cap on a long frame, and what
// FixedUpdate sees.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/engine_setup.h"

using namespace engine;

namespace {

struct FixedCall {
    int frame;
    float deltaTime, time;
};

class FixedCounter : public MonoBehaviour {
public:
    std::vector<FixedCall> calls;
    int updates = 0;
    void FixedUpdate() override { calls.push_back({Time::frameCount(), Time::deltaTime(), Time::time()}); }
    void Update() override { ++updates; }
};

// Has Update only: the fixed steps never call it.
class UpdateOnly : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class FixedStepTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::FreshRun(); }
    static long long Steps() { return Runtime::Get().clock().fixedStepCount; }
    // Steps run by each of `frames` frames of `dt`.
    static std::vector<long long> StepsPerFrame(int frames, double dt) {
        std::vector<long long> out;
        for (int i = 0; i < frames; ++i) {
            const long long before = Steps();
            Runtime::Get().Step(dt);
            out.push_back(Steps() - before);
        }
        return out;
    }
};

TEST_F(FixedStepTest, StepsPerFrameFollowTheScaledTime) {
    // One second of frames: the steps are the whole fixed steps the game time holds.
    const struct {
        double fps;
        float timeScale;
        long long stepsInASecond;
        std::vector<long long> firstFrames;
    } cases[] = {
        {30, 1.0f, 50, {1, 2, 2, 1, 2, 2}},
        {60, 1.0f, 50, {0, 1, 1, 1, 1, 1, 0, 1}},
        {144, 1.0f, 50, {0, 0, 1, 0, 0, 1, 0, 0, 1}},
        {60, 0.5f, 25, {0, 0, 1, 0, 1, 0}},
        {60, 0.0f, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps at time scale " + std::to_string(c.timeScale));
        SetUp();
        Time::setTimeScale(c.timeScale);
        const double dt = 1.0 / c.fps;
        EXPECT_EQ(StepsPerFrame(static_cast<int>(c.firstFrames.size()), dt), c.firstFrames);
        SetUp();
        Time::setTimeScale(c.timeScale);
        Runtime::Get().RunFrames(static_cast<int>(std::lround(c.fps)), dt);
        EXPECT_EQ(Steps(), c.stepsInASecond);
        // The physics clock never runs ahead of the frame's, nor lags by a whole step.
        const double lag = Time::timeAsDouble() - Time::fixedTime();
        EXPECT_GE(lag, -1e-5);
        EXPECT_LT(lag, 0.02);
    }
}

TEST_F(FixedStepTest, ALongFrameIsCappedByMaximumDeltaTime) {
    EXPECT_NEAR(Time::maximumDeltaTime(), 0.333f, 0.001f);
    Runtime::Get().Step(2.0);  // a two-second hitch
    // Game time moves by the cap only; real time by the whole frame.
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6f);
    EXPECT_NEAR(Time::timeAsDouble(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::realtimeAsDouble(), 2.0, 1e-9);
    EXPECT_EQ(Steps(), 16);  // 0.333 s holds 16 whole steps of 0.02 s
    // The rest is not made up later.
    EXPECT_EQ(StepsPerFrame(1, 0.02), (std::vector<long long>{1}));

    // A smaller cap, and a faster clock that it caps as well.
    SetUp();
    Time::setMaximumDeltaTime(0.1f);
    Time::setTimeScale(10.0f);
    EXPECT_EQ(StepsPerFrame(3, 1.0 / 60.0), (std::vector<long long>{5, 5, 5}));
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
}

TEST_F(FixedStepTest, FixedDeltaTimeIsSettableAndBounded) {
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::setFixedDeltaTime(0.01f);
    Runtime::Get().RunFrames(10, 1.0 / 60.0);
    EXPECT_EQ(Steps(), 16);  // 1/6 s in steps of 0.01
    // Nothing makes a frame's steps uncountable.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        SetUp();
        Time::setFixedDeltaTime(bad);
        EXPECT_GT(Time::fixedDeltaTime(), 0.0f);
        Runtime::Get().Step(1.0 / 60.0);
        EXPECT_LE(Steps(), 200);
    }
    // A fresh run is back to the default.
    SetUp();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(FixedStepTest, FixedUpdateSeesTheFixedClockAndRunsOnlyWhereDefined) {
    auto g = GameObject::Create("g");
    auto counter = g->AddComponent<FixedCounter>();
    auto other = g->AddComponent<UpdateOnly>();
    Runtime::Get().RunFrames(6, 1.0 / 60.0);
    // Frame 1 owes no step yet; 2 to 6 owe one each.
    ASSERT_EQ(counter->calls.size(), 5u);
    for (size_t i = 0; i < counter->calls.size(); ++i) {
        EXPECT_EQ(counter->calls[i].frame, static_cast<int>(i) + 2);
        EXPECT_FLOAT_EQ(counter->calls[i].deltaTime, 0.02f);
        EXPECT_NEAR(counter->calls[i].time, 0.02f * (i + 1), 1e-5f);
    }
    // Outside the step the frame's clock shows again.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-5f);
    EXPECT_EQ(counter->updates, 6);
    EXPECT_EQ(other->updates, 6);

    // Disabled: no FixedUpdate; enabled again: the next step calls it.
    counter->setEnabled(false);
    Runtime::Get().RunFrames(3, 0.02);
    EXPECT_EQ(counter->calls.size(), 5u);
    counter->setEnabled(true);
    Runtime::Get().Step(0.02);
    EXPECT_EQ(counter->calls.size(), 6u);
}

TEST_F(FixedStepTest, FixedUpdateWaitsForStart) {
    // Added during a frame after its steps: Start comes before its first FixedUpdate.
    Runtime::Get().Step(0.02);
    auto counter = GameObject::Create("late")->AddComponent<FixedCounter>();
    Runtime::Get().Step(0.02);
    ASSERT_EQ(counter->calls.size(), 0u);  // that frame's step came before its Start
    Runtime::Get().Step(0.02);
    EXPECT_EQ(counter->calls.size(), 1u);
}

}  // namespace
