/*
 * Places the local sphere in world space from the transform at each call, so nothing is cached.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // Absolute values keep a mirrored axis from shrinking the radius: (-3, 1, 2) gives 3.
    const float s = Mathf::Max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Shape::Sphere(t.position() + t.rotation() * Vector3::Scale(scale, center_), radius_ * s);
}

}  // namespace engine
