/*
 * Checks the scalar math functions, mostly by running small tables of inputs and expected results
 * through one function at a time. The rows concentrate on edges: ties, wrap-around, factors
 * outside 0..1, equal end points and zero time steps. The SmoothDamp tests build on one worked
 * spring step, whose numbers return scaled for the speed limit and for angles. Velocity is passed
 * by reference and carried between calls, so those tests reset it before starting a new motion.
 * The last test installs a global delta time source and must remove it again.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

struct Case1 {
    float in;
    float out;
};
struct Case2 {
    float a;
    float b;
    float out;
};
// The third input changes meaning with the function under test: a factor for the lerps and
// SmoothStep, a largest step for MoveTowardsAngle, and the value to locate for InverseLerp.
struct Case3 {
    float a;
    float b;
    float c;
    float out;
};

TEST(Mathf, ConstantsAreTheEngines) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // Epsilon is a denormal, so this also fails if the build flushes denormals to zero.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(Mathf, RoundsHalvesToEven) {
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and 22.5 gives 22. For -0.5 the
    // expected 0 also matches a result of -0, since the two compare equal.
    const Case1 cases[] = {{2.5f, 2}, {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                           {1.5f, 2}, {-0.5f, 0},  {2.4f, 2},   {2.6f, 3},   {-2.6f, -3},
                           {22.5f, 22}, {25.5f, 26}, {7.0f, 7},  {-7.0f, -7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    }
}

TEST(Mathf, FloorAndCeilToInt) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Not a number and out-of-range values give INT_MIN instead of undefined behaviour.
    EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MIN);
}

TEST(Mathf, RepeatPingPongDeltaAngle) {
    // Results lie in 0 up to but not including the length, for negative inputs too: -10 becomes
    // 350 and 720 becomes 0.
    const Case2 repeat[] = {{370, 360, 10}, {-10, 360, 350}, {720, 360, 0},
                            {3.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}, {0, 360, 0}};
    for (const auto& c : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.out) << c.a;

    // The wave has a period of twice the length. With length 2, 2.5 is on the way down at 4 - 2.5
    // = 1.5, and -1 counts as 3, which gives 4 - 3 = 1.
    const Case2 pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2},      {2.5f, 2, 1.5f},
                              {3, 2, 1}, {4, 2, 0}, {5, 2, 1},      {-1, 2, 1}};
    for (const auto& c : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.out) << c.a;

    // The range is above -180 up to and including 180. Thus 0 to 190 is 190 - 360 = -170, and an
    // exact half turn reads +180 in both directions, as 90 to 270 and 270 to 90 show.
    const Case2 delta[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180}, {0, 190, -170},
                           {0, -190, 170}, {720, 30, 30},  {90, 270, 180}, {270, 90, 180},
                           {45, 45, 0}};
    for (const auto& c : delta)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.out) << c.a << " -> " << c.b;
}

TEST(Mathf, AngleInterpolationTakesTheShortWay) {
    // The result is the start plus a share of the short difference, with no wrapping: 350 to 10 is
    // +20, so half way is 360. A factor of 2 is clamped to 1 and gives 370.
    const Case3 lerpAngle[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45},
                               {350, 10, 2.0f, 370}};
    for (const auto& c : lerpAngle)
        EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, c.c), c.out) << c.a << " -> " << c.b;

    // When the step covers the remaining angle the target comes back as given: 350 to 10 with a
    // step of 30 returns 10, not the unwrapped 370 that LerpAngle produces.
    const Case3 moveAngle[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5},
                               {0, 90, 90, 90}};
    for (const auto& c : moveAngle)
        EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.a, c.b, c.c), c.out) << c.a << " -> " << c.b;
}

TEST(Mathf, LerpClampsItsFactorAndLerpUnclampedDoesNot) {
    const Case3 lerp[] = {{0, 10, 0.25f, 2.5f}, {0, 10, 1.5f, 10}, {0, 10, -0.5f, 0},
                          {10, 0, 2, 0}};
    for (const auto& c : lerp) EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.c), c.out) << c.c;
    const Case3 unclamped[] = {{0, 10, 1.5f, 15}, {0, 10, -0.5f, -5}};
    for (const auto& c : unclamped)
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.c), c.out) << c.c;
    // The last input is the value to locate. Descending ranges work, (12 - 20) / (10 - 20) = 0.8,
    // and equal ends give 0 instead of a division by zero.
    const Case3 inverse[] = {{10, 20, 15, 0.5f}, {10, 20, 25, 1}, {10, 20, 5, 0}, {5, 5, 7, 0},
                             {20, 10, 12, 0.8f}};
    for (const auto& c : inverse) EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.out);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 2, 3), 2);
}

TEST(Mathf, SmoothStepIsTheClampedHermiteCubic) {
    // The curve is t * t * (3 - 2 * t). At 0.75 that is 0.5625 * 1.5 = 0.84375, so 2 to 4 gives 2
    // + 2 * 0.84375 = 3.6875.
    const Case3 cases[] = {{0, 1, 0.5f, 0.5f}, {0, 1, 0.25f, 0.15625f}, {2, 4, 0.75f, 3.6875f},
                           {0, 10, 2, 10},     {0, 10, -1, 0},          {5, 5, 0.3f, 5}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::SmoothStep(c.a, c.b, c.c), c.out) << c.c;
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSpring) {
    // omega = 2, x = 0.2, exp = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.818947.
    float velocity = 0.0f;
    // The offset from the target is -10 and the velocity term is (0 + 2 * -10) * 0.1 = -2. The
    // value is then 10 + (-10 - 2) * 0.818947 = 0.172634 and the velocity (0 + 2 * 2) * 0.818947 =
    // 3.275789.
    float value = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
    // The second step starts from the value and velocity the first one left, so it also checks
    // that the velocity written back is usable.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.610558f, 1e-5f);
    EXPECT_NEAR(velocity, 5.365396f, 1e-5f);

    // The overload without a speed limit is the unlimited one.
    float v5 = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, v5, 1.0f, Mathf::Infinity, 0.1f), 0.172634f, 1e-5f);
    EXPECT_NEAR(v5, 3.275789f, 1e-5f);
}

TEST(Mathf, SmoothDampSpeedLimitCapsTheChange) {
    // maxSpeed 2 * smoothTime 1: the target is treated as 2 away, not 10.
    float velocity = 0.0f;
    // With the offset cut to -2 the velocity term is -0.4, so the value is 2 + (-2 - 0.4) *
    // 0.818947 = 0.034527.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 2.0f, 0.1f), 0.034527f, 1e-5f);
    EXPECT_NEAR(velocity, 0.655158f, 1e-5f);
}

TEST(Mathf, SmoothDampNeverOvershoots) {
    float velocity = 100.0f;
    // The bare spring step would land near 18.18 from this velocity. The result must be exactly
    // the target, with the velocity cleared so that the next step does not carry on past it.
    EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeChangesNothing) {
    float velocity = 1.5f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 1.5f);
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, 5.0f, 0.0f), 3.0f);
    EXPECT_EQ(Mathf::SmoothDampAngle(3.0f, 10.0f, velocity, 0.3f, 720.0f, 0.0f), 3.0f);
    EXPECT_EQ(Mathf::SmoothDampAngle(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    // The angle calls above share this velocity, so one check after them shows that neither
    // changed it.
    EXPECT_EQ(velocity, 1.5f);
    // At rest on the target the unguarded spring would set the velocity to 0 / 0.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    // 370 and 10 are the same heading, so this is the at-rest case for angles, and the value must
    // stay 370 rather than wrap to 10.
    EXPECT_EQ(Mathf::SmoothDampAngle(370.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 370.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampAngleCrossesThreeSixtyTheShortWay) {
    // 350 -> 10 heads up through 360 (to 370), not down by 340.
    float velocity = 0.0f;
    // The short difference is 20, twice the scalar case, so both results double: 350 + 2 *
    // 0.172634 and 2 * 3.275789.
    EXPECT_NEAR(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 350.345268f, 1e-3f);
    EXPECT_NEAR(velocity, 6.551577f, 1e-4f);
    velocity = 0.0f;
    EXPECT_NEAR(Mathf::SmoothDampAngle(10.0f, 350.0f, velocity, 1.0f, Mathf::Infinity, 0.1f),
                9.654732f, 1e-4f);
    EXPECT_NEAR(velocity, -6.551577f, 1e-4f);

    // Settles on the unwrapped target; the result is not wrapped back into 0..360.
    float heading = 350.0f;
    velocity = 0.0f;
    // The speed limit has no effect here: 720 * 0.3 = 216 is far more than the 20 degrees to
    // cover.
    for (int i = 0; i < 100; ++i)
        heading = Mathf::SmoothDampAngle(heading, 10.0f, velocity, 0.3f, 720.0f, 0.1f);
    EXPECT_NEAR(heading, 370.0f, 1e-3f);
}

TEST(Mathf, Approximately) {
    // The tolerance grows with the size of the values: 0.5 passes at a million, while 0.00001
    // fails at 1. Near zero a tiny floor remains, so 1e-45f, which rounds to Epsilon itself, still
    // matches 0.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
}

TEST(Mathf, SignClampMinMax) {
    // Zero counts as positive, and so does -0, which compares equal to it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Min({3.0f, 1.0f, 2.0f}), 1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, 1.0f, 2.0f}), 3.0f);
    // An empty list gives 0 rather than an error.
    EXPECT_EQ(Mathf::Min({}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // Integer arguments stay integers; a mix with an integer literal resolves to float.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(1.5f, 0, 2.0f)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Min(2.5f, 1)), float>);
    EXPECT_EQ(Mathf::Clamp(2.5f, 0, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Min(2.5f, 1), 1.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int in, next, closest;
    };
    // A tie goes to the larger power: 6 is 2 away from both 4 and 8 and gives 8, while 5 is nearer
    // to 4. Zero and negative inputs give 0.
    const Case cases[] = {{1, 1, 1},  {2, 2, 2},  {3, 4, 4},  {5, 8, 4},      {6, 8, 8},
                          {7, 8, 8},  {12, 16, 16}, {1025, 2048, 1024}, {-3, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    }
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
}

TEST(Mathf, Logarithms) {
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
}

// The engine's short forms step by the frame's delta time, as game code expects.
TEST(Mathf, ShortSmoothDampFormsUseTheFrameClock) {
    // Static, so the lambda below can read it without a capture.
    static float frameStep = 0.1f;
    Mathf::SetDeltaTimeSource([] { return frameStep; });
    float a = 0, b = 0;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, a, 1.0f), Mathf::SmoothDamp(0.0f, 10.0f, b, 1.0f, Mathf::Infinity, 0.1f));
    // The calls above wrote to both velocities, so they are cleared to start the limited pair from
    // rest.
    a = b = 0;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, a, 1.0f, 2.0f), Mathf::SmoothDamp(0.0f, 10.0f, b, 1.0f, 2.0f, 0.1f));
    // The source is global state, so it is removed here to keep it from reaching later tests in
    // the same process.
    Mathf::SetDeltaTimeSource(nullptr);
}

}  // namespace
}  // namespace engine
