/*
 * Turns the local box into a world-space shape using the object's position, rotation and scale.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion rotation = t.rotation();
    // The centre is scaled before it is rotated, because the scale applies along local axes.
    const Vector3 c = t.position() + rotation * Vector3::Scale(scale, center_);
    const Vector3 half = Vector3::Scale(scale, size_) * 0.5f;
    // Mirroring scales would otherwise give negative half sizes.
    return Shape::Box(c, rotation, Vector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

}  // namespace engine
