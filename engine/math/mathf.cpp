/*
 * Wraps values and angles, steps or springs them towards a target, and rounds to whole numbers and
 * powers of two. Angle functions reduce their difference through Repeat, then subtract a full turn
 * above 180. The short SmoothDamp forms end in the six-argument one and take their step from a
 * single process-wide function pointer. The spring's velocity lives with the caller, who must pass
 * the same variable each frame.
 */
#include "engine/math/mathf.h"

namespace engine {

// From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360: the result is not wrapped.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// floor makes negative input wrap upwards: -30 over 360 gives 330. The clamp catches rounding just
// outside the range.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 3, t = 4 is one past the peak and gives 3 - 1 = 2.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// From 350 towards 10 by 5, delta is 20 and the result 355. Only the last step returns target as
// the caller wrote it.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The spring divides by the step when it stops at the target; a paused frame moves nothing.
    if (deltaTime <= 0.0f) return current;
    // Keeps omega finite, and maxChange from becoming Infinity * 0, which is NaN.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x, the spring's decay over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // target is moved nearer below when the distance is capped, so the overshoot test needs the
    // caller's value.
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // output equals originalTo here, so the velocity becomes 0 and the next call starts at
        // rest.
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

namespace {
float (*g_deltaTimeSource)() = nullptr;
}

void Mathf::SetDeltaTimeSource(float (*source)()) { g_deltaTimeSource = source; }
// Without a source the step is 0, so the short forms return current unchanged.
float Mathf::FrameDeltaTime() { return g_deltaTimeSource ? g_deltaTimeSource() : 0.0f; }

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, FrameDeltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, FrameDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, FrameDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, FrameDeltaTime());
}

float Mathf::Round(float f) {
    // Explicit rather than std::nearbyint so the result does not depend on the FPU rounding mode.
    const float lower = std::floor(f);
    // For -2.5, lower is -3 and diff 0.5; -3 is odd, so the result is -2.
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting 1 first keeps exact powers: 8 becomes 7 and returns to 8. For 5, 4 (binary 100)
    // fills to 111 and gives 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    // Ties go up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return value - prev < next - value ? prev : next;
}

}  // namespace engine
