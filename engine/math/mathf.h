#pragma once
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the engine's exact semantics (clamped Lerp, half-to-even rounding,
// the critically damped SmoothDamp). Time steps are passed in: this library knows no clock.
struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive (denormal) float, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    template <std::integral I>
    static constexpr I Abs(I value) { return value < 0 ? -value : value; }
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // The integer overloads are templates so that mixed calls such as Clamp(speed, 0, limit)
    // pick the float version instead of being ambiguous.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::integral I>
    static constexpr I Min(I a, I b) { return a < b ? a : b; }
    template <std::integral I>
    static constexpr I Max(I a, I b) { return a > b ? a : b; }
    // An empty list gives 0, as the engine does.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v > m ? v : m;
        return m;
    }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    template <std::integral I>
    static constexpr I Clamp(I value, I min, I max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);

    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // A deltaTime of 0 (a paused frame) returns current and keeps the velocity.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // The engine's short forms step by the frame's delta time (see SetDeltaTimeSource).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed);
    // The engine's clock plugs in here; this library knows none of its own.
    static void SetDeltaTimeSource(float (*source)());
    static float FrameDeltaTime();

    // Exact halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // 0 counts as a power of two and NextPowerOfTwo of 0 or less is 0, as in the engine.
    static constexpr bool IsPowerOfTwo(int value) {
        const unsigned u = static_cast<unsigned>(value);
        return (u & (u - 1u)) == 0u;
    }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

private:
    // A whole float to int; NaN and out-of-range values give INT_MIN, as the engine's
    // conversion does on x86, instead of undefined behaviour.
    static int ToInt(float whole) {
        if (!(whole >= -2147483648.0f && whole < 2147483648.0f))
            return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }
};

}  // namespace engine
