/*
 * Holds the motion state of a body and advances its velocities and spin. Pushes either change a
 * velocity at once or gather in sums that IntegrateVelocities spends and clears in the next step.
 * IntegrateRotation then turns the transform by the new spin, so it must run second. The transform
 * is the one store of position and rotation.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody::Rigidbody() = default;

// The world lists bodies by plain pointer, so this one must leave before its memory goes.
Rigidbody::~Rigidbody() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::OnWorldStateChanged() { PhysicsWorld::Get().Sync(this); }

// The limit applies in the step, so that a scene may set the spin before the limit.
void Rigidbody::setAngularVelocity(const Vector3& w) { angularVelocity_ = w; }

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

// With mass 2 and a step of 0.02, a Force of 10 adds 0.1 to the speed, an Impulse of 10 adds 5.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: angularVelocity_ += torque / mass_; break;
        case ForceMode::VelocityChange: angularVelocity_ += torque; break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) { transform().setPosition(position); }

void Rigidbody::MoveRotation(const Quaternion& rotation) { transform().setRotation(rotation); }

void Rigidbody::IntegrateVelocities(float dt, const Vector3& gravity) {
    velocity_ += (force_ / mass_ + acceleration_) * dt;
    if (useGravity_) velocity_ += gravity * dt;
    // The clamp stops a body whose drag times dt exceeds 1, where a negative factor would throw it
    // backwards.
    velocity_ *= Mathf::Clamp01(1.0f - drag_ * dt);
    angularVelocity_ += (torque_ / mass_ + angularAcceleration_) * dt;
    angularVelocity_ *= Mathf::Clamp01(1.0f - angularDrag_ * dt);
    angularVelocity_ = Vector3::ClampMagnitude(angularVelocity_, maxAngularVelocity_);
    // Spent: a lasting force has to be added again for each step.
    force_ = acceleration_ = torque_ = angularAcceleration_ = Vector3::zero();
}

void Rigidbody::IntegrateRotation(float dt) {
    const float spin = angularVelocity_.magnitude();
    if (spin <= 1e-9f || dt <= 0.0f) return;
    Transform& t = transform();
    // The turn goes on the left because the spin is in world space; normalizing keeps rounding
    // from building up over many steps.
    t.setRotation((Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, angularVelocity_ / spin) * t.rotation())
                      .normalized());
}

}  // namespace engine
