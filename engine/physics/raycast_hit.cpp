/*
 * Turns a ray hit into JSON and back, and finds the transform it struck. Members pass through the
 * codecs of their own types, so the collider is stored as a reference, not as a copy of the
 * component.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

Json FieldCodec<RaycastHit>::Write(const RaycastHit& hit, FieldWriter& w) {
    return {{"collider", FieldCodec<Ref<Collider>>::Write(hit.collider, w)},
            {"point", FieldCodec<Vector3>::Write(hit.point, w)},
            {"normal", FieldCodec<Vector3>::Write(hit.normal, w)},
            {"distance", hit.distance}};
}

void FieldCodec<RaycastHit>::Read(const Json& j, RaycastHit& hit, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"collider\", \"point\", \"normal\", \"distance\"}");
    // Filled aside and assigned only at the end: a bad key or value throws with `hit` unchanged,
    // and a key left out takes its default (distance 0), not the old value.
    RaycastHit out;
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "collider") FieldCodec<Ref<Collider>>::Read(value, out.collider, r);
            else if (key == "point") FieldCodec<Vector3>::Read(value, out.point, r);
            else if (key == "normal") FieldCodec<Vector3>::Read(value, out.normal, r);
            else if (key == "distance") FieldCodec<float>::Read(value, out.distance, r);
            else throw FieldError("unknown key");
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
    hit = out;
}

}  // namespace engine
