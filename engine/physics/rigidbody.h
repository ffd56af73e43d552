#pragma once
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// How AddForce and AddTorque treat their argument. Force and Acceleration are gathered until
// the next fixed physics step and act over its time (one fixedDeltaTime, whatever the frame
// rate); Impulse and VelocityChange act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the physics step: gravity, forces, drag, velocity and spin. It stops against
// static colliders (and those of kinematic bodies) instead of passing through them, without
// bouncing. A kinematic body is moved only through its transform.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v) { velocity_ = v; }
    // World space, radians per second.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& w);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0.0f ? 0.0f : value; }
    float mass() const { return mass_; }
    void setMass(float value) { mass_ = value < 1e-7f ? 1e-7f : value; }
    // Each step takes drag times the step's time of the speed away (the same for spin).
    float drag() const { return drag_; }
    void setDrag(float value) { drag_ = value < 0.0f ? 0.0f : value; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float value) { angularDrag_ = value < 0.0f ? 0.0f : value; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool value) { useGravity_ = value; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool value) { isKinematic_ = value; }

    Vector3 position() const;
    Quaternion rotation() const;

    // Forces are in world space; a kinematic body ignores them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // The body turns as if its inertia were its mass about every axis.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Torque in the body's own frame.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Puts the body there at once (the way kinematic bodies are moved).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // One step of dt seconds, in two halves: velocities from the gathered forces, gravity and
    // drag; then the rotation from the spin. PhysicsWorld moves the position (it owns contacts).
    void IntegrateVelocities(float dt, const Vector3& gravity);
    void IntegrateRotation(float dt);

protected:
    void OnWorldStateChanged() override;

private:
    friend class PhysicsWorld;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    float maxAngularVelocity_ = 7.0f;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    // Gathered until the next step.
    Vector3 force_, acceleration_, torque_, angularAcceleration_;
    size_t listIndex_ = static_cast<size_t>(-1);  // place in PhysicsWorld's list
};

}  // namespace engine
