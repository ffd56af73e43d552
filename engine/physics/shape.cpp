/*
 * Works out the geometry of boxes and capsules: whether two shapes overlap and by how much, where
 * a ray enters one and which upright box encloses it. Penetration picks a routine by the two
 * kinds; capsules reduce to closest points on their core segments, box pairs to separating axes.
 * Capsules and rays meet a box in its own frame, where its faces lie at plus and minus `half`, and
 * normals are turned back to world space. The functions keep no state between calls, and their
 * outputs count only when they return true.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gaps shorter than this are too small to give a reliable direction when divided by their length.
constexpr float kTiny = 1e-6f;

// Dot products with the axes undo the box's rotation, which holds only while the axes are of unit
// length and at right angles.
Vector3 ToLocal(const Shape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

// A direction has no place, so the centre is not subtracted as it is for a point.
Vector3 DirectionToLocal(const Shape& box, const Vector3& d) {
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

Vector3 DirectionToWorld(const Shape& box, const Vector3& d) {
    return box.axis[0] * d.x + box.axis[1] * d.y + box.axis[2] * d.z;
}

// The nearest point of the box; a point inside comes back as it is, at distance 0. `half` must not
// be negative, as std::clamp needs its low bound no higher than its high one.
Vector3 ClampToBox(const Vector3& p, const Vector3& half) {
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y), std::clamp(p.z, -half.z, half.z)};
}

float SqrDistanceToBox(const Vector3& p, const Vector3& half) { return (p - ClampToBox(p, half)).sqrMagnitude(); }

// The parameter t in [0, 1] of the point of segment a + t (b - a) nearest to a box centred at
// the origin (all in the box's frame). The squared distance is convex and piecewise quadratic
// in t, with pieces split where the point crosses a face plane; each piece is minimised exactly.
float NearestOnSegmentToBox(const Vector3& a, const Vector3& b, const Vector3& half) {
    const Vector3 d = b - a;
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    cuts[count++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // Along this axis the segment hardly moves, so it crosses no face plane, and the division
        // would blow up.
        if (std::fabs(d[i]) < 1e-12f) continue;
        for (float bound : {-half[i], half[i]}) {
            const float t = (bound - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    for (int i = 1; i < count; ++i)  // at most eight: insertion sort
        for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
    float bestT = 0.0f, best = SqrDistanceToBox(a, half);
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        // No cut lies inside the piece, so its midpoint tells for each axis which side of the box
        // the whole piece is on.
        const Vector3 mid = a + d * ((t0 + t1) * 0.5f);
        // On this piece, each axis is below, inside or above the box throughout.
        float alpha = 0.0f, beta = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float bound;
            if (mid[i] < -half[i]) bound = -half[i];
            else if (mid[i] > half[i]) bound = half[i];
            else continue;
            // Sums the squared distance as alpha t^2 + beta t + a constant, lowest at -beta / (2
            // alpha). From x = -3 to 3 with half size 1, the first piece is t = 0 to 1/3: alpha
            // 36, beta -24, so t = 1/3, where the segment meets the face.
            alpha += d[i] * d[i];
            beta += 2.0f * d[i] * (a[i] - bound);
        }
        // With alpha 0 the distance does not change along the piece, so its start is as good as
        // any point.
        const float t = alpha > 0.0f ? std::clamp(-beta / (2.0f * alpha), t0, t1) : t0;
        for (float candidate : {t, t1}) {
            const float dist = SqrDistanceToBox(a + d * candidate, half);
            if (dist < best) {
                best = dist;
                bestT = candidate;
            }
        }
    }
    return bestT;
}

// Two capsules overlap when their core segments come closer than the sum of the radii. At exactly
// that distance they only touch, which returns false.
bool CapsuleCapsule(const Shape& s, const Shape& t, Vector3& normal, float& depth) {
    Vector3 p, q;
    ClosestPointsOnSegments(s.a, s.b, t.a, t.b, p, q);
    const float reach = s.radius + t.radius;
    const Vector3 gap = p - q;
    const float dist2 = gap.sqrMagnitude();
    if (dist2 >= reach * reach) return false;
    const float dist = std::sqrt(dist2);
    if (dist > kTiny) {
        normal = gap / dist;
    } else {
        // The core segments cross: push across the first segment, upwards where that is possible.
        Vector3 along = (s.b - s.a).normalized();
        // When the first core is a point, the second gives the direction. If that direction is
        // vertical, nothing of up is left after the projection, and right serves instead.
        if (along == Vector3::zero()) along = (t.b - t.a).normalized();
        normal = Vector3::ProjectOnPlane(Vector3::up(), along).normalized();
        if (normal == Vector3::zero()) normal = Vector3::ProjectOnPlane(Vector3::right(), along).normalized();
    }
    depth = reach - dist;
    return true;
}

// Finds the core point nearest to the box and compares its gap with the radius. The normal points
// from the box to the capsule.
bool CapsuleBox(const Shape& s, const Shape& box, Vector3& normal, float& depth) {
    const Vector3 a = ToLocal(box, s.a), b = ToLocal(box, s.b);
    const float t = NearestOnSegmentToBox(a, b, box.half);
    const Vector3 p = a + (b - a) * t;
    const Vector3 q = ClampToBox(p, box.half);
    const Vector3 gap = p - q;
    const float dist2 = gap.sqrMagnitude();
    const float r = s.radius;
    if (dist2 >= r * r) return false;
    const float dist = std::sqrt(dist2);
    if (dist > kTiny) {
        normal = DirectionToWorld(box, gap / dist);
        depth = r - dist;
        return true;
    }
    // The core segment reaches into the box: leave through the face that takes the least push.
    depth = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(a[i], b[i]), hi = std::max(a[i], b[i]);
        // The whole core has to clear the face by the radius, so its far end counts. With half
        // size 1, radius 0.5 and a core from 0 to 0.8, leaving upwards takes 1.5 and downwards
        // 2.3.
        const float up = box.half[i] + r - lo, down = hi + box.half[i] + r;
        if (up < depth) {
            depth = up;
            normal = box.axis[i];
        }
        if (down < depth) {
            depth = down;
            normal = -box.axis[i];
        }
    }
    return true;
}

// Two boxes are apart if their projections on some candidate axis do not overlap. Otherwise the
// axis with the least overlap gives the push.
bool BoxBox(const Shape& s, const Shape& t, Vector3& normal, float& depth) {
    const Vector3 between = s.center - t.center;
    float best = Mathf::Infinity;
    Vector3 bestAxis;
    float bestSide = 1.0f;
    // Returns false when the axis separates the boxes, which ends the search, and true when it
    // does not or is skipped.
    auto test = [&](Vector3 axis, bool edgePair) {
        const float len = axis.magnitude();
        if (len < 1e-4f) return true;  // parallel edges: covered by the face axes
        axis /= len;
        float rs = 0.0f, rt = 0.0f;
        for (int k = 0; k < 3; ++k) {
            rs += s.half[k] * std::fabs(Vector3::Dot(s.axis[k], axis));
            rt += t.half[k] * std::fabs(Vector3::Dot(t.axis[k], axis));
        }
        const float dist = Vector3::Dot(between, axis);
        // Half sizes of 1 and centres 1.5 apart along x overlap by 0.5 on x and by 2 on y, so the
        // push is 0.5 along x.
        const float overlap = rs + rt - std::fabs(dist);
        if (overlap <= 0.0f) return false;
        // Face axes win ties, so that boxes resting on boxes are pushed straight off the face.
        if (overlap < (edgePair ? best * 0.999f - 1e-5f : best)) {
            best = overlap;
            bestAxis = axis;
            bestSide = dist < 0.0f ? -1.0f : 1.0f;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(s.axis[i], false) || !test(t.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vector3::Cross(s.axis[i], t.axis[j]), true)) return false;
    // `between` runs from `t` to `s`, so the sign turns the axis away from `t`.
    normal = bestAxis * bestSide;
    depth = best;
    return true;
}

// Solves t^2 + 2bt + c = 0 for the nearer root, which needs `dir` of unit length. Positive c and b
// mean that the origin is outside and the ray heads away.
bool RaySphere(const Vector3& center, float radius, const Vector3& origin, const Vector3& dir, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, dir);
    const float c = m.sqrMagnitude() - radius * radius;
    if (c > 0.0f && b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

}  // namespace

// `rotation` has to be of unit length, or the axes are not, and the projections elsewhere come out
// scaled.
Shape Shape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfSize) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axis[0] = rotation * Vector3::right();
    s.axis[1] = rotation * Vector3::up();
    s.axis[2] = rotation * Vector3::forward();
    s.half = halfSize;
    return s;
}

Shape Shape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

// Moves the fields of both kinds without looking at `kind`; those the shape does not use do no
// harm.
Shape Shape::Translated(const Vector3& offset) const {
    Shape s = *this;
    s.center += offset;
    s.a += offset;
    s.b += offset;
    return s;
}

Bounds Shape::bounds() const {
    if (kind == Kind::Box) {
        Vector3 e;
        // Each axis adds its reach along the world axis. A cube of half size 1 turned 45 degrees
        // about y reaches 0.707 + 0.707 = 1.414 along x. Bounds takes the full size, hence the
        // doubling below.
        for (int j = 0; j < 3; ++j)
            e[j] = half.x * std::fabs(axis[0][j]) + half.y * std::fabs(axis[1][j]) + half.z * std::fabs(axis[2][j]);
        return Bounds(center, e * 2.0f);
    }
    const Vector3 r(radius, radius, radius);
    return Bounds::MinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
}

bool Shape::Contains(const Vector3& point) const {
    if (kind == Kind::Box) {
        const Vector3 p = ToLocal(*this, point);
        return std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y && std::fabs(p.z) <= half.z;
    }
    Vector3 onSegment, same;
    // The point is passed as a segment of no length. Points on the surface count as inside, here
    // and for the box.
    ClosestPointsOnSegments(a, b, point, point, onSegment, same);
    return (point - onSegment).sqrMagnitude() <= radius * radius;
}

void ClosestPointsOnSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& onFirst, Vector3& onSecond) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= 1e-12f && e <= 1e-12f) {
        // both are points
    } else if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so the start of the first is taken
            // and `t` follows from it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping `t` moves the second point, so `s` is solved again for it. For
            // (0,0,0)-(4,0,0) and (1,1,0)-(3,5,0), s is 0.125 and t -0.25; t becomes 0 and s 0.25,
            // which gives (1,0,0) and (1,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
}

bool ShapePenetration(const Shape& s, const Shape& t, Vector3& normal, float& depth) {
    using K = Shape::Kind;
    if (s.kind == K::Capsule && t.kind == K::Capsule) return CapsuleCapsule(s, t, normal, depth);
    if (s.kind == K::Capsule) return CapsuleBox(s, t, normal, depth);
    if (t.kind == K::Capsule) {
        // CapsuleBox takes the capsule first, so the arguments are swapped and the normal turned
        // round to point away from `t` again.
        if (!CapsuleBox(t, s, normal, depth)) return false;
        normal = -normal;
        return true;
    }
    return BoxBox(s, t, normal, depth);
}

bool ShapesOverlap(const Shape& s, const Shape& t) {
    Vector3 normal;
    float depth;
    return ShapePenetration(s, t, normal, depth) && depth > 0.0f;
}

bool RaycastShape(const Shape& s, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal) {
    if (s.kind == Shape::Kind::Box) {
        const Vector3 o = ToLocal(s, origin), d = DirectionToLocal(s, direction);
        // The ray is inside the box while it is between both planes of all three axes: from the
        // latest entry to the earliest exit. From x = -3 along +x with half size 1, it enters at 2
        // and leaves at 4, and the normal is -x.
        float enter = -Mathf::Infinity, leave = Mathf::Infinity;
        int face = -1;
        float faceSign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                // Running parallel to these two faces, the ray can hit only if it starts between
                // them.
                if (o[i] < -s.half[i] || o[i] > s.half[i]) return false;
                continue;
            }
            float t1 = (-s.half[i] - o[i]) / d[i], t2 = (s.half[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                face = i;
                faceSign = d[i] > 0.0f ? -1.0f : 1.0f;
            }
            leave = std::min(leave, t2);
            if (enter > leave) return false;
        }
        // A negative entry means that the ray starts inside or that the box is behind it.
        if (face < 0 || enter < 0.0f || enter > maxDistance) return false;
        distance = enter;
        normal = s.axis[face] * faceSign;
        return true;
    }
    if (s.Contains(origin)) return false;
    float best = Mathf::Infinity;
    Vector3 bestNormal;
    float t;
    // An end sphere's entry may lie buried in the capsule, but then the ray has met the other
    // sphere or the wall sooner, so the least distance is right.
    for (const Vector3& end : {s.a, s.b})
        if (RaySphere(end, s.radius, origin, direction, t) && t < best) {
            best = t;
            bestNormal = (origin + direction * t - end).normalized();
        }
    // The side wall between the end caps.
    const Vector3 axis = s.b - s.a, m = origin - s.a;
    const float dd = axis.sqrMagnitude();
    if (dd > 1e-12f) {
        const float md = Vector3::Dot(m, axis), nd = Vector3::Dot(direction, axis), mn = Vector3::Dot(m, direction);
        // The wall's quadratic is multiplied by the squared core length, which saves normalizing
        // the axis. `qa` falls to 0 when the ray runs along the core, where only the end caps can
        // be hit.
        const float qa = dd - nd * nd, qb = dd * mn - nd * md, qc = dd * (m.sqrMagnitude() - s.radius * s.radius) - md * md;
        const float disc = qb * qb - qa * qc;
        if (qa > 1e-12f && disc >= 0.0f) {
            t = (-qb - std::sqrt(disc)) / qa;
            const float along = md + t * nd;
            // `along` is scaled by the squared length too, so 0 to `dd` covers the core from `a`
            // to `b`; beyond it the infinite cylinder is not part of the capsule.
            if (t >= 0.0f && along >= 0.0f && along <= dd && t < best) {
                best = t;
                const Vector3 hit = origin + direction * t;
                bestNormal = (hit - (s.a + axis * (along / dd))).normalized();
            }
        }
    }
    // Without a hit `best` is still infinite, so this catches a miss as well, given a finite
    // maxDistance.
    if (best > maxDistance) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

}  // namespace engine
