/*
 * Implements the Vector3 operations that need square roots, trigonometry or several steps: angles,
 * bounded moves and turns, projections and damped following. RotateTowards treats direction and
 * length separately and falls back on MoveTowards when there is no usable turn. SmoothDamp carries
 * its state between calls in the caller's currentVelocity, so the same variable must be passed
 * back on each step.
 */
#include "engine/math/vector3.h"

#include <ostream>

namespace engine {
namespace {

// Length below which a direction is treated as no direction.
constexpr float kTiny = 1e-5f;

// Length a moved toward b by at most maxDelta.
float ClampedMove(float a, float b, float maxDelta) {
    const float delta = b - a;
    // The minimum stops the move at b: from 2 to 5 with maxDelta 1 gives 3, with maxDelta 10 gives
    // 5. A negative maxDelta moves away from b.
    return delta > 0.0f ? a + Mathf::Min(delta, maxDelta) : a - Mathf::Min(-delta, maxDelta);
}

// A unit vector perpendicular to the unit vector n.
Vector3 Perpendicular(const Vector3& n) {
    // Picks the pair of components whose squares sum to at least about 0.5 for a unit n, so the
    // square root below is never near zero.
    if (Mathf::Abs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Rodrigues' rotation of v about the unit axis by angle radians.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

}  // namespace

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Angle gives only the size of the turn; the side of axis on which the cross product lies
    // gives the sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target,
                               float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    // A vector this short has no dependable direction to turn, so it moves in a straight line
    // instead.
    if (currentMag <= kTiny || targetMag <= kTiny)
        return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 from = current / currentMag;
    const Vector3 to = target / targetMag;
    const float dot = Dot(from, to);
    // Nearly parallel directions leave a cross product too short to fix the axis well, so a
    // straight move replaces the turn.
    if (dot > 1.0f - kTiny) return MoveTowards(current, target, maxMagnitudeDelta);

    Vector3 rotated;
    if (dot < -1.0f + kTiny) {
        // Exactly opposite: any perpendicular axis will do; this one is fixed by the direction.
        rotated = RotateAbout(from, Perpendicular(from), maxRadiansDelta);
    } else {
        // Limiting the turn to the full angle stops it at the target's direction.
        const float angle = std::acos(dot);
        rotated = RotateAbout(from, Cross(from, to).normalized(),
                              Mathf::Min(maxRadiansDelta, angle));
    }
    // rotated still has unit length, so this factor alone sets the length of the result.
    return rotated * ClampedMove(currentMag, targetMag, maxMagnitudeDelta);
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    // onNormal need not be unit length, because the division by its squared length corrects for
    // it: (3, 4, 0) onto (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    if (sqrMag < Mathf::Epsilon) return zero();
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    if (vector.sqrMagnitude() > maxLength * maxLength) return vector.normalized() * maxLength;
    return vector;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Returning here leaves currentVelocity as it was and keeps zero out of the division by
    // deltaTime below.
    if (deltaTime <= 0.0f) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power -x without calling exp: smoothTime 0.5 and deltaTime 0.1 give
    // omega 4, x 0.4 and a factor of about 0.670.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // Kept because target is moved below when the speed limit applies, while the overshoot test
    // needs the real goal.
    const Vector3 originalTo = target;
    // The speed limit caps the length of the change, not each component.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    target = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output equals originalTo here, so the velocity becomes zero and the next step starts
        // from rest.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
