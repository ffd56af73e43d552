/*
 * Describes the physics components to the type registry: the name, the base and, for each field,
 * the getter and setter that reach it. Fields declared on a base are not repeated on the types
 * derived from it, which name that base by string.
 */
#include "engine/physics/register_physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsComponents(TypeRegistry& registry) {
    // The strings are the names scene files use, so renaming one breaks the scenes that hold it.
    // `isTrigger` is listed here once for the four collider types below.
    registry.Add<Collider>("Collider")
        .Base("Behaviour")
        .Abstract()
        .Property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    // The base string must match the name the base was added under, here "Collider" above.
    registry.Add<BoxCollider>("BoxCollider")
        .Base("Collider")
        .Property("center", &BoxCollider::center, &BoxCollider::setCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::setSize);
    registry.Add<SphereCollider>("SphereCollider")
        .Base("Collider")
        .Property("center", &SphereCollider::center, &SphereCollider::setCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
    registry.Add<CapsuleCollider>("CapsuleCollider")
        .Base("Collider")
        .Property("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
    // A collider in its own right, so it has `isTrigger` too and needs no separate capsule.
    registry.Add<CharacterController>("CharacterController")
        .Base("Collider")
        .Property("center", &CharacterController::center, &CharacterController::setCenter)
        .Property("radius", &CharacterController::radius, &CharacterController::setRadius)
        .Property("height", &CharacterController::height, &CharacterController::setHeight)
        .Property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::setSlopeLimit)
        .Property("stepOffset", &CharacterController::stepOffset, &CharacterController::setStepOffset)
        .Property("skinWidth", &CharacterController::skinWidth, &CharacterController::setSkinWidth);
    // Based on Component, not Behaviour, as the class itself is. Going through the setters keeps
    // their limits: a mass of 0 becomes 1e-7. Forces gathered for the next step are not fields and
    // so are not kept.
    registry.Add<Rigidbody>("Rigidbody")
        .Base("Component")
        .Property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .Property("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity)
        .Property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
}

}  // namespace engine
