#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule of total `height` (end caps included) along the local axis `direction`
// (0 = X, 1 = Y, 2 = Z) around `center`.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h < 0.0f ? 0.0f : h; }
    int direction() const { return direction_; }
    void setDirection(int d) { direction_ = d < 0 ? 0 : (d > 2 ? 2 : d); }

    Shape WorldShape() const override;

    // The capsule from a world centre, a unit axis and world sizes; too short a height
    // leaves a sphere.
    static Shape MakeShape(const Vector3& center, const Vector3& axis, float radius, float height);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
