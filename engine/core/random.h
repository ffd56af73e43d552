#pragma once
#include <cstdint>

#include "engine/math/vector3.h"

namespace engine {

// Seedable, so that runs and tests repeat.
class Random {
public:
    static void InitState(uint32_t seed);
    // Upper bound excluded (max <= min gives min).
    static int Range(int min, int max);
    // Both bounds included.
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace engine
