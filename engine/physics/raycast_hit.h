#pragma once
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Transform;

// What a ray struck: the collider, the point, the surface normal there and the distance.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    // The struck collider's transform, null when there is no hit (or it is gone).
    Transform* transform() const;
};

}  // namespace engine
