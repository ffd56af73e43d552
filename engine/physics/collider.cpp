#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() { PhysicsWorld::Get().Register(this); }

Collider::~Collider() { PhysicsWorld::Get().Unregister(this); }

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!gameObject_) return {};
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto body = t->gameObject().GetComponent<Rigidbody>()) return body;
    return {};
}

bool Collider::participates() const {
    return alive() && enabled() && gameObject_ && gameObject_->inWorld() && gameObject_->activeInHierarchy();
}

}  // namespace engine
