/*
 * Checks the two and three component vectors: construction, comparison, indexing, conversion,
 * angles, movement and damping. Vector2 values are compared through Near after widening to Vector3
 * with z = 0, so no separate helper is needed. Many rows use zero, tiny or opposite vectors, where
 * a direction is undefined and the code has to fall back to a fixed answer. The damping test
 * reuses the numbers of the scalar spring along a direction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "math_expect.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector3, DefaultsAndDirections) {
    EXPECT_EQ(Vector3().x, 0.0f);
    EXPECT_EQ(Vector3().z, 0.0f);
    EXPECT_TRUE(Near(Vector3(1, 2), Vector3(1, 2, 0)));
    // Left-handed: right x up = forward, up x forward = right.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(-Vector3::left(), Vector3::right()));
    EXPECT_TRUE(Near(-Vector3::down(), Vector3::up()));
    EXPECT_TRUE(Near(-Vector3::back(), Vector3::forward()));
}

TEST(Vector3, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));  // squared difference 1e-12
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));   // 1e-8
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000001f));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2.0001f));
}

TEST(Vector3, NormalizedIsZeroBelowTheThreshold) {
    EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0)));
    // A length of 1e-5 still counts as zero and gives an exact zero vector, while 2e-5 on the next
    // line is long enough to normalise.
    EXPECT_TRUE(Near(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero(), 0.0f));
    EXPECT_TRUE(Near(Vector3(2e-5f, 0, 0).normalized(), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(Vector3().normalized(), Vector3::zero(), 0.0f));
    Vector3 v(0, 0, -7);
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector3::back()));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_TRUE(Near(Vector2(3, 4).normalized(), Vector3(0.6f, 0.8f)));
    EXPECT_TRUE(Near(Vector2(1e-6f, 0).normalized(), Vector3::zero(), 0.0f));
}

TEST(Vector3, IndexingReadsWritesAndChecks) {
    Vector3 v(1, 2, 3);
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    // Reading through a const reference picks the const form of the index operator, which must
    // check its range too, negative indices included.
    const Vector3& c = v;
    EXPECT_EQ(c[1], 2.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(c[-1], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    const Vector3 widened = Vector2(1, 2);
    EXPECT_TRUE(Near(widened, Vector3(1, 2, 0)));
    const Vector2 narrowed(Vector3(1, 2, 3));
    EXPECT_EQ(narrowed.x, 1.0f);
    EXPECT_EQ(narrowed.y, 2.0f);
    // The Vector2 widens with z = 0, so the sum keeps the 5.
    EXPECT_TRUE(Near(Vector3(0, 0, 5) + Vector2(1, 2), Vector3(1, 2, 5)));
}

TEST(Vector3, Angles) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // Without a usable direction the angle is 0: this covers the zero vector and also the 1e-16
    // one, which would be 90 degrees by direction alone.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}, 90},  {{1, 0, 0}, {-1, 0, 0}, 180},
                          {{1, 0, 0}, {1, 1, 0}, 45},  {{1, 0, 0}, {2, 0, 0}, 0},
                          {{0, 0, 0}, {1, 0, 0}, 0},   {{1e-16f, 0, 0}, {0, 1, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
    const Vector3 up = Vector3::up();
    // The sign follows the axis: forward x right is up, so this turn is positive about up, and the
    // turn to left is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), up), 90, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), up), -90, 1e-4f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedDoesNot) {
    const Vector3 a(0, 0, 0), b(10, -2, 4);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3(5, -1, 2)));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, -4, 8)));
    EXPECT_TRUE(Near(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), 3.0f), Vector2(2, 4)));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(2, 4), -1.0f), Vector2(-2, -4)));
}

TEST(Vector3, MoveTowards) {
    const Vector3 target(10, 0, 0);
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3(), target, 3), Vector3(3, 0, 0)));
    // The step is longer than the distance, so the result is exactly the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3(), target, 20), target, 0.0f));
    // A negative step moves directly away from the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3(), target, -2), Vector3(-2, 0, 0)));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 4), 1), Vector2(0, 1)));
}

TEST(Vector3, RotateTowardsLimitsTurnAndLength) {
    const float quarter = Mathf::PI / 2;
    struct Case {
        Vector3 current, target;
        float maxRadians, maxMagnitude;
        Vector3 expected;
    };
    // The turn and the length change are limited separately. With a length step of 1, length 1
    // heading for 3 becomes 2, and length 4 heading for 1 becomes 3. A length step of 0 keeps the
    // current length.
    const Case cases[] = {
        // An eighth of a turn from forward toward right.
        {{0, 0, 1}, {1, 0, 0}, quarter / 2, 0, {0.70710678f, 0, 0.70710678f}},
        // The turn stops at the target; the length moves by at most 1.
        {{0, 0, 1}, {3, 0, 0}, 10, 1, {2, 0, 0}},
        {{0, 0, 4}, {1, 0, 0}, 10, 1, {3, 0, 0}},
        // A generous length step (as a heading update passes) takes the target's length.
        {{0, 0, 2}, {1, 0, 0}, quarter, 1000, {1, 0, 0}},
        // Exactly opposite: turns about a fixed perpendicular.
        {{0, 0, 1}, {0, 0, -1}, quarter, 0, {-1, 0, 0}},
        {{1, 0, 0}, {-1, 0, 0}, quarter, 0, {0, 0, -1}},
        // A zero vector only moves in length.
        {{0, 0, 0}, {5, 0, 0}, 1, 2, {2, 0, 0}},
        // The same direction only moves in length.
        {{0, 0, 1}, {0, 0, 5}, 1, 2, {0, 0, 3}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude),
                         c.expected))
            << c.current << " -> " << c.target;
}

TEST(Vector3, ProjectionsAndClamps) {
    // The dot product 2 over the squared length 4 gives 0.5, and 0.5 * (2, 0, 0) is (1, 0, 0), so
    // the length of the second vector cancels out.
    EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 1, 0), Vector3(2, 0, 0)), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 1, 0), Vector3()), Vector3()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::up() * 3), Vector3(1, 0, 0)));
    // A zero normal defines no plane, so the vector comes back unchanged, just as projecting onto
    // a zero vector above gives zero.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3()), Vector3(1, 1, 0)));
    // The length 5 is scaled by 2.5 / 5, which keeps the direction. A vector already under the
    // limit is left alone.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6), Vector3(3, 4, 0)));
    EXPECT_TRUE(Near(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(1, 2, -2)));
    EXPECT_TRUE(Near(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(3, 5, -1)));
    EXPECT_TRUE(Near(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3)));
    // The differences are 2, 3 and 6, so the distance is the square root of 4 + 9 + 36 = 49.
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
}

TEST(Vector3, SmoothDampMatchesTheScalarSpringAndLimitsTheLength) {
    Vector3 velocity;
    const Vector3 step =
        Vector3::SmoothDamp(Vector3(), Vector3(10, 0, 0), velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(step, Vector3(0.172634f, 0, 0)));
    EXPECT_TRUE(Near(velocity, Vector3(3.275789f, 0, 0)));

    // The speed limit caps the change's length (2 along (0.6, 0.8)), not each component.
    velocity = Vector3();
    // The target is 10 away and is treated as 2 away, so the step is the limited scalar step of
    // 0.034527 along (0.6, 0.8). Capping each component at 2 would bend the path toward (1, 1).
    const Vector3 limited =
        Vector3::SmoothDamp(Vector3(), Vector3(6, 8, 0), velocity, 1, 2, 0.1f);
    EXPECT_TRUE(Near(limited, Vector3(0.6f, 0.8f, 0) * 0.034527f));

    velocity = Vector3(1, 2, 3);
    // A zero time step returns the start exactly and leaves the velocity as it was.
    EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3(4, 4, 4), Vector3(), velocity, 1, 5, 0),
                     Vector3(4, 4, 4), 0.0f));
    EXPECT_TRUE(Near(velocity, Vector3(1, 2, 3), 0.0f));

    velocity = Vector3(100, 0, 0);
    // Moving at 100 with 0.01 to go would pass the target, so the step ends exactly on it and the
    // velocity drops to zero.
    EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3(9.99f, 0, 0), Vector3(10, 0, 0), velocity, 1,
                                         Mathf::Infinity, 0.1f),
                     Vector3(10, 0, 0), 0.0f));
    EXPECT_TRUE(Near(velocity, Vector3(), 0.0f));
}

}  // namespace
}  // namespace engine
