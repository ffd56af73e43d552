/*
 * Builds a world-space capsule from local sizes, reducing it to a segment and a radius.
 */
#include "engine/physics/capsule_collider.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Shape CapsuleCollider::MakeShape(const Vector3& center, const Vector3& axis, float radius, float height) {
    // Height includes the caps: height 2 and radius 0.5 put the segment ends 0.5 from the centre;
    // height 0.8 clamps to 0.
    const float reach = Mathf::Max(height * 0.5f - radius, 0.0f);
    return Shape::Capsule(center - axis * reach, center + axis * reach, radius);
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion rotation = t.rotation();
    const Vector3 c = t.position() + rotation * Vector3::Scale(scale, center_);
    Vector3 localAxis;
    localAxis[direction_] = 1.0f;
    const float along = std::fabs(scale[direction_]);
    // The cross-section stays round, so the larger of the two sideways scales sets the radius.
    const float across = Mathf::Max(std::fabs(scale[(direction_ + 1) % 3]), std::fabs(scale[(direction_ + 2) % 3]));
    return MakeShape(c, rotation * localAxis, radius_ * across, height_ * along);
}

}  // namespace engine
