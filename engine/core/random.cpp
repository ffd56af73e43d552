/*
 * Draws its values from one shared Mersenne Twister, so a run repeats only with the same seed and
 * the same order of calls.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Closed interval: draw 0..2^24 inclusive.
    uint32_t r = Engine()() % (1u << 24 | 1u);
    return min + (max - min) * (static_cast<float>(r) / static_cast<float>(1u << 24));
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    // Rejection sampling: a point of the cube outside the unit ball is thrown away, so the number
    // of draws used varies.
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        // A vector this close to zero has no dependable direction, so another is drawn.
        if (v.sqrMagnitude() > 1e-6f) return v.normalized();
    }
}

}  // namespace engine
