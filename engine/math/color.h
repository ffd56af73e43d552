/*
 * Provides a small value type for colour arithmetic. Operators return new values and leave their
 * operands alone, while writes go through the fields or the mutable index operator. Alpha is
 * treated like the other three components in blending, scaling and comparison. The stream operator
 * is only declared here, so that includers need just the forward declarations of the stream types.
 */
#pragma once
#include <iosfwd>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

// RGBA in floats. Components are never clamped: arithmetic may leave 0..1 and stays there.
struct Color {
    // All zeros, so a default colour is transparent black, the same as clear().
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Without an alpha argument the colour is opaque, unlike a default-constructed one.
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is not pure (1,1,0): (1, 235/255, 4/255).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    // A t outside 0..1 extrapolates: 0.5 to 1 at t = 2 gives 1.5.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    // Indexes 0 to 3 are r, g, b, a; others throw. The reference lets callers write the component.
    constexpr float& operator[](int i) {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
        }
        throw std::out_of_range("Invalid Color index");
    }
    constexpr float operator[](int i) const {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
        }
        throw std::out_of_range("Invalid Color index");
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha scales too: white() * 0.5f is half-transparent grey, not opaque grey.
    friend constexpr Color operator*(const Color& c, float f) {
        return {c.r * f, c.g * f, c.b * f, c.a * f};
    }
    friend constexpr Color operator*(float f, const Color& c) { return c * f; }
    friend constexpr Color operator/(const Color& c, float f) {
        return {c.r / f, c.g / f, c.b / f, c.a / f};
    }
    // Approximate, as the engine compares colours (as four-component vectors).
    friend constexpr bool operator==(const Color& x, const Color& y) {
        // The squared distance is tested, so 1e-10 means about 1e-5 apart. A step of 1/255 in one
        // component squares to about 1.5e-5 and counts as different.
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
};

std::ostream& operator<<(std::ostream& out, const Color& c);

}  // namespace engine
