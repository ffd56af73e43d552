#pragma once
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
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

// A component may keep its latest hit as a field: {"collider": ref, "point": [x, y, z],
// "normal": [x, y, z], "distance": d}, every key optional when read.
template <> struct FieldCodec<RaycastHit> {
    static Json Write(const RaycastHit& hit, FieldWriter& w);
    static void Read(const Json& j, RaycastHit& hit, FieldReader& r);
};

}  // namespace engine
