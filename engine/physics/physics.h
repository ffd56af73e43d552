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
    static constexpr int DefaultRaycastLayers = AllLayers;

    // The nearest collider along the ray within maxDistance. Disabled colliders, inactive
    // objects and rays that start inside a collider do not hit it. Every object is on layer 0
    // (Default), so a mask hits objects when it has bit 0.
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
