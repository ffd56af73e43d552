/*
 * Comparison helpers for the math tests, returning a gtest AssertionResult so that a failed
 * EXPECT_TRUE prints both values. Near compares component by component and so tells q from -q,
 * while SameRotation accepts either sign.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"

namespace engine::test {

// Component-wise closeness, with both values in the failure message.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-5f) {
    // The negated <= makes NaN fail: a comparison with NaN is false, so the negation reports a
    // mismatch, where a plain > would let it pass.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Quaternion& actual, const Quaternion& expected,
                                       float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Color& actual, const Color& expected,
                                       float tolerance = 1e-6f) {
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

// Same rotation, whichever of q and -q each one is.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // accepts rotations up to about 0.5 degrees apart.
    if (std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " are different rotations";
}

}  // namespace engine::test
