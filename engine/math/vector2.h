/*
 * Holds a two-component float vector as a plain value, with arithmetic, interpolation and length
 * helpers. The binary operators take their left operand by copy and run the matching compound
 * assignment on it, so the operands stay unchanged. Lengths derive from sqrMagnitude(), which
 * needs no square root and so also serves equality and constexpr code.
 */
#pragma once
#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A length of 1e-5 or less gives the zero vector, which also keeps zero out of the division;
    // (3, 4) gives (0.6, 0.8).
    Vector2 normalized() const {
        const float mag = magnitude();
        return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
    }

    // Out-of-range indexes throw, like the engine's IndexOutOfRange.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        // Negative indexes end here too. In a constant expression, reaching this throw is a
        // compile error.
        throw std::out_of_range("Invalid Vector2 index");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Invalid Vector2 index");
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return a *= d; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return a *= d; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return a /= d; }
    // Approximate, as the engine compares vectors.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        // Equal means less than 1e-5 apart. This is not transitive, so it does not suit hashing or
        // sorted keys, and a vector holding NaN does not equal even itself.
        return (a - b).sqrMagnitude() < 1e-10f;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // Limiting t to 0..1 keeps the result between a and b.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace engine
