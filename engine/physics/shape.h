#pragma once
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/bounds.h"

namespace engine {

// A collider's volume in world space. Two kinds cover every collider: an oriented box, and a
// capsule as a core segment swept by a radius (a sphere is a capsule whose segment is a point).
struct Shape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Capsule;
    // Box: centre, unit axes and half sizes along them.
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    // Capsule: the ends of the core segment and the radius.
    Vector3 a, b;
    float radius = 0.0f;

    static Shape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfSize);
    static Shape Capsule(const Vector3& a, const Vector3& b, float radius);
    static Shape Sphere(const Vector3& center, float radius) { return Capsule(center, center, radius); }

    Shape Translated(const Vector3& offset) const;
    Bounds bounds() const;
    bool Contains(const Vector3& point) const;
};

// True when the volumes share interior points (shapes that only touch do not overlap).
bool ShapesOverlap(const Shape& s, const Shape& t);

// When `s` and `t` interpenetrate: the shortest push (`normal` times `depth`, normal of unit
// length pointing away from `t`) that takes `s` out of `t`. Boxes are separated along the axis
// of least overlap of the 15 separating-axis candidates.
bool ShapePenetration(const Shape& s, const Shape& t, Vector3& normal, float& depth);

// The first point where a ray from outside the shape enters it, within maxDistance.
// `direction` must be of unit length. A ray that starts inside the shape hits nothing.
bool RaycastShape(const Shape& s, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal);

// Closest points of the segments p1-q1 and p2-q2.
void ClosestPointsOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& onFirst, Vector3& onSecond);

}  // namespace engine
