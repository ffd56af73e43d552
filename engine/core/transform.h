#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Quaternion localRotation() const { return localRotation_; }
    // Both rotation setters normalise what they are given.
    void setLocalRotation(const Quaternion& q) { localRotation_ = Quaternion::Normalize(q); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and (approximately) scale.
    void setParent(Transform* parent) { SetParent(parent, true); }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range past the end
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* other) const;
    // Loaders only: makes `child` the last child of `parent` while neither is in the world yet
    // (no callbacks; local values stay as they are).
    static void LinkLoaded(Transform& child, Transform& parent);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void setForward(const Vector3& f) { setRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target) { LookAt(target.position()); }

    // World position, rotation and lossy scale in one walk up the parents (any may be null).
    void WorldValues(Vector3* position, Quaternion* rotation, Vector3* scale) const;

private:
    friend class GameObject;
    friend class Runtime;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
