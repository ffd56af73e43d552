#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& given) {
    // As the original engine: a rotation is stored as a unit quaternion, whatever it is given.
    const Quaternion q = Quaternion::Normalize(given);
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = Quaternion::Inverse(rotation()) * (p - position());
    Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(div(local.x, s.x), div(local.y, s.y), div(local.z, s.z));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    gameObject().ChangeHierarchy([&] {
        Vector3 worldPos = position();
        Quaternion worldRot = rotation();
        Vector3 worldScale = lossyScale();
        if (parent_) {
            auto& siblings = parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        }
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
        if (worldPositionStays) {
            setPosition(worldPos);
            setRotation(worldRot);
            Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
            auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
        }
    });
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size()))
        throw std::out_of_range("Transform child out of bounds");
    return children_[index];
}

Transform* Transform::Find(std::string_view childName) const {
    auto slash = childName.find('/');
    std::string_view head = childName.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(childName.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) localRotation_ = localRotation_ * q;
    else setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
