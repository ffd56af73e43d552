/*
 * Holds a three-component float vector as a plain value, the common currency of the bounds,
 * colliders and transforms built on it. Small operations are inline and mostly constexpr, while
 * those with several steps are defined out of line. Binary operators work on a copy of the left
 * operand through the compound assignments, and the length functions all rest on sqrMagnitude().
 * Near-zero lengths are handled by returning a defined value from the normalizing and projecting
 * functions, but plain division by zero follows float rules and gives infinity or NaN.
 */
#pragma once
#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// Left-handed, Y up, Z forward, X right.
struct Vector3 {
    // Components start at zero, and code relies on it: CapsuleCollider builds a unit axis by
    // setting one component of a default vector.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // A Vector2 widens implicitly (z = 0); narrowing back is explicit: Vector2(v).
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Drops z, which is why the conversion has to be written out.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Compare this with a squared limit to avoid the square root, as ClampMagnitude does. Squaring
    // overflows to infinity for components above roughly 1.8e19.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The zero vector when the length is 1e-5 or less.
    Vector3 normalized() const { return Normalize(*this); }
    // The static overload returns a finished vector before the assignment, so no component is read
    // after it has been changed. A vector of length 1e-5 or less becomes zero.
    void Normalize() { *this = Normalize(*this); }

    // Out-of-range indexes throw, like the engine's IndexOutOfRange.
    constexpr float& operator[](int i) {
        // Returns a reference, so v[i] = value writes the component; the const overload below
        // returns a copy.
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Invalid Vector3 index");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Invalid Vector3 index");
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return a *= d; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return a *= d; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return a /= d; }
    // Approximate, as the engine compares vectors: squared distance below 1e-10.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        // The relation is not transitive: a may equal b and b equal c while a differs from c. Any
        // NaN component makes the result false.
        return (a - b).sqrMagnitude() < 1e-10f;
    }

    // For unit vectors this is the cosine of the angle between them, which RotateTowards relies
    // on; otherwise it also scales with both lengths.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order matters, since swapping a and b flips the sign. Cross(right(), up()) gives
    // forward(), and parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    // The length test precedes the division, so a zero vector yields zero rather than NaN.
    static Vector3 Normalize(const Vector3& v) {
        const float mag = v.magnitude();
        return mag > 1e-5f ? v / mag : zero();
    }
    // Degrees in 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle with the sign of the turn about axis (positive when Cross(from, to) points along it).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

    // A t below 0 gives a, and a t above 1 is treated as 1.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // At t = 1 rounding can leave the result slightly off b, so do not test for arrival with
        // exact component comparison.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Returns target itself once it is within maxDistanceDelta, so repeated calls arrive exactly
    // instead of circling it. A negative maxDistanceDelta moves away.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // Turns current's direction toward target's by at most maxRadiansDelta and moves its length
    // toward target's by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                                 float maxRadiansDelta, float maxMagnitudeDelta);
    // The colliders use this to apply an object's scale to their local centre and size.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Splits off the part of vector along onNormal; ProjectOnPlane returns the rest, so for the
    // same normal the two add up to vector, apart from rounding. With a near-zero normal they
    // return zero and vector.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Only shortens: a vector already within maxLength comes back unchanged. maxLength should not
    // be negative, because it is squared for the comparison.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Works on each component, so the result may match neither input: (1, 5, 0) and (2, 3, 0) give
    // (1, 3, 0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // The vector form of Mathf::SmoothDamp; a deltaTime of 0 returns current unchanged.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace engine
