/*
 * Keeps a collider's place in PhysicsWorld's list in step with its state and lifetime, and finds
 * the body that moves it.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

void Collider::OnWorldStateChanged() { PhysicsWorld::Get().Sync(this); }

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!gameObject_) return {};
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto body = t->gameObject().GetComponent<Rigidbody>()) return body;
    return {};
}

bool Collider::participates() const { return inActiveWorldAndEnabled(); }

}  // namespace engine
