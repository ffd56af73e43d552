/*
 * Keeps a tree of transforms that store local values; world values are composed from the root down
 * on request and are not cached. World setters convert back through the parent, so they need the
 * parent link to be current. Child lists and parent pointers mirror each other, and SetParent
 * keeps them so while refusing cycles, which would make the walks up the parents endless.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// The chain from the root down to `t`, walked without recursion: hierarchies may be deep.
template <class F> void ForChainFromRoot(const Transform* t, F&& visit) {
    // One buffer per thread is reused to spare an allocation per query. A walk started inside
    // visit appends above base and cuts back to it, leaving the outer walk's entries intact.
    thread_local std::vector<const Transform*> chain;
    const size_t base = chain.size();
    for (const Transform* p = t; p; p = p->parent()) chain.push_back(p);
    for (size_t i = chain.size(); i > base; --i) visit(*chain[i - 1]);
    chain.resize(base);
}
}  // namespace

// World values compose parent first, as parent.TransformPoint(local) would, step by step.
void Transform::WorldValues(Vector3* position, Quaternion* rotation, Vector3* scale) const {
    Vector3 pos, lossy = Vector3::one();
    Quaternion rot = Quaternion::identity();
    bool first = true;
    ForChainFromRoot(this, [&](const Transform& t) {
        // The root has no parent, so its local values are its world values.
        if (first) {
            pos = t.localPosition_;
            rot = t.localRotation_;
            lossy = t.localScale_;
            first = false;
            return;
        }
        // Position comes first because it needs the ancestors' rotation and scale, before this
        // transform's own are folded in. With a parent at x 10, scale 2 and no rotation, a local x
        // of 1 gives 10 + 2 * 1 = 12.
        pos = pos + rot * Vector3::Scale(lossy, t.localPosition_);
        rot = rot * t.localRotation_;
        lossy = Vector3::Scale(lossy, t.localScale_);
    });
    if (position) *position = pos;
    if (rotation) *rotation = rot;
    if (scale) *scale = lossy;
}

Vector3 Transform::position() const {
    Vector3 p;
    WorldValues(&p, nullptr, nullptr);
    return p;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    Quaternion q;
    WorldValues(nullptr, &q, nullptr);
    return q;
}

void Transform::setRotation(const Quaternion& given) {
    // As the original engine: a rotation is stored as a unit quaternion, whatever it is given.
    const Quaternion q = Quaternion::Normalize(given);
    // World rotation is parent * local, so the parent's inverse has to be multiplied from the
    // left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s;
    WorldValues(nullptr, nullptr, &s);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 pos, scale;
    Quaternion rot;
    WorldValues(&pos, &rot, &scale);
    return pos + rot * Vector3::Scale(scale, p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 pos, s;
    Quaternion rot;
    WorldValues(&pos, &rot, &s);
    Vector3 local = Quaternion::Inverse(rot) * (p - pos);
    // An axis scaled to zero has lost its coordinate; 0 is returned for it instead of an infinity
    // or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(div(local.x, s.x), div(local.y, s.y), div(local.z, s.z));
}

void Transform::LinkLoaded(Transform& child, Transform& parent) {
    // An earlier parent's list is not touched, so the child must not have a parent yet.
    child.parent_ = &parent;
    parent.children_.push_back(&child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again also keeps the place among the siblings.
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    gameObject().ChangeHierarchy([&] {
        // Taken before relinking, since they are composed through the old parent.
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
            // The setters convert through parent_, which by now is the new parent.
            setPosition(worldPos);
            setRotation(worldRot);
            Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
            // Dividing per axis ignores rotation between the two, hence only approximate. A world
            // scale of 6 under a parent scale of 2 becomes 3; under 0 it stays 6.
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
    // Splits off the first path part: "a/b/c" looks for a direct child "a", then for "b/c" below
    // it. If several children are called "a", the next is tried when the path fails below the
    // first.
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
    // Starts at this transform, so it counts as a child of itself; SetParent has ruled that case
    // out before asking.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // In Self space the offset is turned by the rotation but not scaled.
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying from the right turns about the transform's own axes, from the left about the
    // world's.
    if (relativeTo == Space::Self) localRotation_ = localRotation_ * q;
    else setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A zero direction defines no rotation, so the present one is kept.
    if (dir.sqrMagnitude() > 0) setRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
