#pragma once
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box in world space, kept as centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(const Vector3& min, const Vector3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void setSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) { *this = MinMax(min, max); }

    // Points on the faces count as inside.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
    // Boxes that only touch intersect.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // Grows to take in the point or the other box.
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    // The size grows by `amount` (half of it on each side).
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    Vector3 ClosestPoint(const Vector3& point) const;
};

}  // namespace engine
