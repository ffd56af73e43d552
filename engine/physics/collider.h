#pragma once
#include "engine/core/component.h"
#include "engine/physics/bounds.h"
#include "engine/physics/shape.h"

namespace engine {

class Rigidbody;

// Base of every collider. A collider without a Rigidbody (on its object or a parent) that is
// not a CharacterController is static level geometry; a trigger is a volume that reports
// overlaps instead of blocking.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value) { isTrigger_ = value; }

    // The world-space box around the collider's volume.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The Rigidbody that moves this collider: the one on its object, else the nearest on a parent.
    Ref<Rigidbody> attachedRigidbody() const;

    // The volume in world space, from the object's position, rotation and lossy scale.
    virtual Shape WorldShape() const = 0;

    // In the world, enabled and on an active object: the physics sees it.
    bool participates() const;

protected:
    // Set by CharacterController: it moves itself, and is no obstacle to other moves.
    bool character_ = false;

protected:
    void OnWorldStateChanged() override;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    size_t listIndex_ = static_cast<size_t>(-1);  // place in PhysicsWorld's list
};

}  // namespace engine
