/*
 * Stores a box as centre and half-size and derives its corners on demand. Growing and testing work
 * on those corners, and SetMinMax turns the results back into the stored form.
 */
#pragma once
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box by centre and half-size. Header-only so that any engine
// folder can use it without linking rendering.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the half: size (2, 4, 6) is stored as extents (1, 2, 3).
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        // Needs the new extents, so it comes second.
        center = mn + extents;
    }
    // The current box stays inside the result, so a default-built box contributes its own position
    // too. On one axis, 0..2 grown to 5 becomes 0..5 with centre 2.5.
    constexpr void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    constexpr bool Contains(const Vector3& p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // Boxes overlap only if their ranges meet on all three axes. Touching faces count, as points
    // on the surface do in Contains.
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
