#pragma once
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// Whether a query hits trigger colliders: as the global setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// World queries and settings.
class Physics {
public:
    static constexpr int AllLayers = -1;
    // The mask of the layer "Ignore Raycast"; the default mask is every layer but that one.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // The nearest collider along the ray within maxDistance, among those whose object's layer
    // is in layerMask. Disabled colliders, inactive objects and rays that start inside a
    // collider do not hit it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    // What UseGlobal means: true (the default) lets queries hit triggers.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool value);

    // Back to the defaults (a fresh run).
    static void ResetSettings();
};

}  // namespace engine
