#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere around `center` (local space); the radius grows with the largest scale axis.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }

    Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
