/*
 * Answers raycasts by testing the colliders listed in PhysicsWorld one by one, and holds the
 * global gravity and trigger setting. The overloads all end in the one that takes an origin, a
 * direction and a hit. The settings are plain globals shared by every caller until ResetSettings
 * puts the defaults back.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr Vector3 kDefaultGravity(0.0f, -9.81f, 0.0f);
Vector3 g_gravity = kDefaultGravity;
bool g_queriesHitTriggers = true;

}  // namespace

Vector3 Physics::gravity() { return g_gravity; }
void Physics::setGravity(const Vector3& g) { g_gravity = g; }
bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool value) { g_queriesHitTriggers = value; }

void Physics::ResetSettings() {
    g_gravity = kDefaultGravity;
    g_queriesHitTriggers = true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    hit = RaycastHit{};  // an out value: a miss leaves nothing of an earlier hit
    // With a unit direction, distances are world units whatever length the caller passed: (0, 0,
    // 5) becomes (0, 0, 1), and a surface 10 units away is reported at 10, not 2.
    const Vector3 dir = direction.normalized();
    // The negated comparison also turns away a NaN maxDistance, which a plain "less than zero"
    // test would let through.
    if (dir == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const bool hitTriggers = queryTriggerInteraction == QueryTriggerInteraction::Collide ||
                             (queryTriggerInteraction == QueryTriggerInteraction::UseGlobal && g_queriesHitTriggers);
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    Vector3 bestNormal;
    for (Collider* c : PhysicsWorld::Get().colliders()) {
        if (!c->participates() || (c->isTrigger() && !hitTriggers)) continue;
        // One bit per layer: layer 2 gives 1 << 2 = 4, the bit that DefaultRaycastLayers leaves
        // out.
        if ((layerMask & (1 << c->gameObject().layer())) == 0) continue;
        float distance;
        Vector3 normal;
        // The best distance so far is passed as the limit, so the search narrows with each nearer
        // hit. On a tie the collider listed first stays; the test of best keeps a first hit at
        // exactly maxDistance from being refused.
        if (RaycastShape(c->WorldShape(), origin, dir, bestDistance, distance, normal) &&
            (!best || distance < bestDistance)) {
            best = c;
            bestDistance = distance;
            bestNormal = normal;
        }
    }
    if (!best) return false;
    hit.collider = Ref<Collider>(best);
    hit.distance = bestDistance;
    hit.point = origin + dir * bestDistance;
    hit.normal = bestNormal;
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    RaycastHit hit;
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

}  // namespace engine
