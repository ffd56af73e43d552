/*
 * Clamps a point to the box on each axis, so points inside come back unchanged.
 */
#include "engine/physics/bounds.h"

namespace engine {

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Min(Vector3::Max(point, min()), max());
}

}  // namespace engine
