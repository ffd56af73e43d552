/*
 * Checks quaternion construction, composition, conversion to Euler angles and interpolation
 * against known directions and components. Most tests rotate a basis vector or compare components
 * with Near, which also pins the sign of the quaternion. Where only the rotation matters they use
 * SameRotation, which accepts q and -q alike. Euler and AngleAxis are checked against literal
 * values first and then supply inputs and expected results for later tests, so a fault in either
 * can show up as failures in many of them.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "math_expect.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// Sine and cosine of 45 degrees, the components of a 90 degree turn, since a quaternion stores
// half the angle.
constexpr float kS45 = 0.70710678f;

TEST(Quaternion, EulerRotatesVectorsLeftHanded) {
    struct Case {
        Vector3 euler, in, out;
    };
    // In the last row the pitch of 30 takes forward to (0, -0.5, 0.866), and the yaw of 90 then
    // swings its z part onto x, giving (0.866, -0.5, 0).
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        // Z first, then X, then Y: each of these comes out differently in any other order.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{30, 90, 0}, Vector3::forward(), {0.8660254f, -0.5f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << "Euler" << c.euler;
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.in, c.out));
    }
}

TEST(Quaternion, EulerIsTheProductOfAxisTurnsWithTheirSigns) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 0), Quaternion::identity(), 0.0f));
    // The fixed camera view: (cos45 sin15, sin45 cos15, -sin45 sin15, cos45 cos15).
    EXPECT_TRUE(Near(Quaternion::Euler(30, 90, 0),
                     Quaternion(0.1830127f, 0.6830127f, -0.1830127f, 0.6830127f)));
    // No sign normalisation: half of 190 degrees has a negative cosine.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 190, 0), Quaternion(0, 0.9961947f, 0, -0.0871557f)));
    // The rightmost factor acts first, so this is roll, then pitch, then yaw. Near compares
    // components, so the signs must agree as well as the rotation.
    const Quaternion product = Quaternion::AngleAxis(40, Vector3::up()) *
                               Quaternion::AngleAxis(-25, Vector3::right()) *
                               Quaternion::AngleAxis(70, Vector3::forward());
    EXPECT_TRUE(Near(Quaternion::Euler(-25, 40, 70), product));
}

TEST(Quaternion, AngleAxis) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()), Quaternion(0, kS45, 0, kS45)));
    // The axis need not be unit length: a length of 5 gives the same quaternion as the line above.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion(0, kS45, 0, kS45)));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(180, Vector3::right()) * Vector3::up(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(-90, Vector3::forward()) * Vector3::up(),
                     Vector3::right()));
    // A zero axis has no direction to turn about and gives the exact identity, not NaN.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(45, Vector3()), Quaternion::identity(), 0.0f));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, out;
    };
    // Output angles lie in 0..360, and a pitch past 90 is rewritten: 100 comes back as 80 with yaw
    // and roll both turned by 180. At pitch -90 yaw and roll add, 30 + 10 = 40. At +90 they
    // subtract, 30 - 10 = 20.
    const Case cases[] = {
        {{30, 90, 0}, {30, 90, 0}},     {{10, 20, 30}, {10, 20, 30}},
        {{-30, 200, 370}, {330, 200, 10}}, {{0, -90, 0}, {0, 270, 0}},
        {{80, 120, 250}, {80, 120, 250}}, {{0, 0, 359}, {0, 0, 359}},
        {{0, 720, 0}, {0, 0, 0}},        {{100, 0, 0}, {80, 180, 180}},
        // Straight up or down, yaw and roll merge into the yaw.
        {{90, 30, 0}, {90, 30, 0}},      {{-90, 30, 10}, {270, 40, 0}},
        {{90, 30, 10}, {90, 20, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Compare on the circle so that 359.9999 and 0 agree.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f) << c.in << " gave " << e;
            // DeltaAngle treats 360 and small negative angles as 0, so the range needs its own
            // checks.
            EXPECT_GE(e[i], 0.0f) << c.in;
            EXPECT_LT(e[i], 360.0f) << c.in;
        }
        // The angles may rebuild the opposite sign: yaw -90 reads back as 270, and the two
        // quaternions are negatives of each other. SameRotation accepts that.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in))) << c.in;
    }
    // The negated quaternion is the same rotation and reads the same.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Near(Quaternion(-q.x, -q.y, -q.z, -q.w).eulerAngles(), Vector3(10, 20, 30), 2e-3f));
    // A tiny negative angle stays below 360 instead of rounding up to it.
    EXPECT_LT(Quaternion::Euler(0, -1e-5f, 0).eulerAngles().y, 360.0f);
}

TEST(Quaternion, LookRotationComponentsCarryTheEnginesSigns) {
    struct Case {
        Vector3 forward;
        Quaternion expected;
    };
    // Near compares components, so the negated form of a row fails although it is the same
    // rotation. Left has to be (0, -sin45, 0, cos45), the turn by -90, and not the turn by 270.
    // The forward vector need not be unit length, and a zero one gives the identity.
    const Case cases[] = {
        {Vector3::forward(), {0, 0, 0, 1}},
        {Vector3::right(), {0, kS45, 0, kS45}},
        {Vector3::left(), {0, -kS45, 0, kS45}},
        {Vector3::back(), {0, 1, 0, 0}},
        // Headings past 180: y stays positive and w turns negative.
        {{-0.0174524f, 0, -0.9998477f}, {0, 0.9999619f, 0, -0.0087265f}},   // 181 degrees
        {{-0.3420201f, 0, -0.9396926f}, {0, 0.9848078f, 0, -0.1736482f}},   // 200 degrees
        {{0.0174524f, 0, -0.9998477f}, {0, 0.9999619f, 0, 0.0087265f}},     // 179 degrees
        // Looking down 45 degrees is a positive turn about x.
        {{0, -1, 1}, {0.3826834f, 0, 0, 0.9238795f}},
        // Parallel to up: a plain turn from forward.
        {Vector3::up(), {-kS45, 0, 0, kS45}},
        {Vector3::down(), {kS45, 0, 0, kS45}},
        {Vector3(), {0, 0, 0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::LookRotation(c.forward), c.expected)) << c.forward;
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUp) {
    // None of these is unit length, and the third points almost straight down, where keeping the
    // up side is hardest.
    const Vector3 forwards[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -3, -0.1f}, {0.3f, 0, -2}};
    for (const Vector3& f : forwards) {
        const Quaternion q = Quaternion::LookRotation(f);
        EXPECT_TRUE(Near(q * Vector3::forward(), f.normalized())) << f;
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-6f) << f;  // no roll
        // This is the cosine of the pitch, so it stays positive until the view is vertical. For
        // (0, -3, -0.1) it is only about 0.033.
        EXPECT_GT((q * Vector3::up()).y, 0.0f) << f;
    }
    // The second argument picks the up direction, so looking forward with right as up is a pure
    // roll.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(Near(rolled * Vector3::forward(), Vector3::forward()));
}

TEST(Quaternion, ProductsComposeRightToLeft) {
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    // The yaw acts first and puts forward on the x axis, which the pitch then leaves alone. In the
    // other order the pitch sends forward down onto the y axis, which the yaw leaves alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
    const Quaternion twice = Quaternion::AngleAxis(90, Vector3::up()) *
                             Quaternion::AngleAxis(90, Vector3::up());
    // Two quarter turns make 180 degrees, so the half angle is 90: sine 1 in y and cosine 0 in w.
    EXPECT_TRUE(Near(twice, Quaternion(0, 1, 0, 0)));
    const Quaternion q = Quaternion::Euler(20, -50, 75);
    EXPECT_TRUE(Near(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
    // Rotating by a product must match rotating by its factors in turn, right one first.
    EXPECT_TRUE(Near((q * yaw) * Vector3(1, 2, 3), q * (yaw * Vector3(1, 2, 3)), 1e-5f));

    // The follow camera's look: a heading, then a look down by atan(2 / 5) = 21.80141 degrees.
    const Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1)) *
                            Quaternion::LookRotation(Vector3::forward() * 5 + Vector3::down() * 2);
    EXPECT_TRUE(Near(look, Quaternion::Euler(21.80141f, 45, 0)));
    EXPECT_GT(look.x, 0.0f);
    EXPECT_GT(look.y, 0.0f);
    // Heading 200 is written with w < 0, so the same look down gives x < 0.
    const Quaternion behind =
        Quaternion::LookRotation(Vector3(-0.3420201f, 0, -0.9396926f)) *
        Quaternion::LookRotation(Vector3::forward() * 5 + Vector3::down() * 2);
    // In a yaw times a pitch, x is the yaw's w times the pitch's x: -0.1736 * 0.1891 is about
    // -0.033.
    EXPECT_LT(behind.x, 0.0f);
}

TEST(Quaternion, EqualityIsByDotProduct) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // A 0.01 degree difference leaves the dot product at 1 within float precision, while 1 degree
    // lowers it to about 0.99996. Equality must accept the first and reject the second.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
    // The same rotation written with the other sign compares unequal, as in the engine.
    EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(Quaternion, Angle) {
    const Quaternion id = Quaternion::identity();
    EXPECT_NEAR(Quaternion::Angle(id, Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // Euler(0, 270, 0) has a negative w, so the sign of the dot product must be dropped to get the
    // short 90 instead of 270.
    EXPECT_NEAR(Quaternion::Angle(id, Quaternion::Euler(0, 270, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(id, Quaternion::AngleAxis(180, Vector3::up())), 180, 1e-3f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The zero has to be exact. An arccosine of a dot product one float step below 1 would already
    // give about 0.04 degrees, so nearly equal rotations must be treated as equal.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(Quaternion, RotateTowardsSlerpAndLerp) {
    const Quaternion id = Quaternion::identity();
    const Quaternion right = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(id, right, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 120 is more than the 90 left, so the turn ends at the target instead of passing
    // it.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(id, right, 120), right, 1e-6f));
    // The short way round: 270 is 90 the other way.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(id, Quaternion::Euler(0, 270, 0), 30),
                             Quaternion::Euler(0, -30, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, right, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, right, 2.0f), right));
    // Without the clamp a factor of 2 goes on for another 90 degrees, where Slerp above stops at
    // the target.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(id, right, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, right, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0)));
    // Half way, a straight blend agrees with Slerp by symmetry, so the expected angle is exact
    // here. At other factors the two drift apart.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(id, right, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(id, right, -1.0f), id));
    // The same target with the other sign. Both functions must blend toward the nearer sign, or
    // the half way point would be -135 degrees instead of 45.
    const Quaternion negated(-right.x, -right.y, -right.z, -right.w);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(id, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // The two opposite pairs are the hard rows: their cross product is zero, so the rotation needs
    // some other perpendicular axis. Only directions matter, as the vectors of different lengths
    // show.
    const Case cases[] = {{Vector3::forward(), Vector3::right()}, {Vector3::up(), {1, 1, 0}},
                          {{1, 2, 3}, {-3, 0.5f, 2}},              {Vector3::forward(), Vector3::back()},
                          {Vector3::up(), Vector3::down()},        {{2, 0, 0}, {2, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(),
                         c.to.normalized()))
            << c.from << " -> " << c.to;
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::up() * 3),
                     Quaternion::identity()));
}

TEST(Quaternion, NormalizeAndIndex) {
    EXPECT_TRUE(Near(Quaternion::Normalize(Quaternion(0, 2, 0, 0)), Quaternion(0, 1, 0, 0)));
    // Normalising a default quaternion gives the exact identity, not NaN.
    EXPECT_TRUE(Near(Quaternion::Normalize(Quaternion()), Quaternion::identity(), 0.0f));
    // The length is 5, so 3 and 4 become 0.6 and 0.8.
    Quaternion q(0, 0, 3, 4);
    q.Normalize();
    EXPECT_TRUE(Near(q, Quaternion(0, 0, 0.6f, 0.8f)));
    // Indexing returns a reference, so the write reaches x. Indices 0 to 3 are x, y, z, w, and 4
    // throws.
    q[0] = 0.5f;
    EXPECT_EQ(q.x, 0.5f);
    EXPECT_EQ(q[3], 0.8f);
    EXPECT_THROW(q[4], std::out_of_range);
}

}  // namespace
}  // namespace engine
