#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    Vector3 size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }

    Shape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
