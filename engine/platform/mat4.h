/*
 * Builds and combines the transforms that take a point from object space through world and eye
 * space to clip space. Each factory starts from the identity and overwrites just the cells it
 * needs. Vectors are columns, so in a product the rightmost matrix acts first: projection * view *
 * model is the order for drawing.
 */
#pragma once
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// A column-major 4x4 matrix, as OpenGL takes it. The engine's world is left-handed (+Z is
// forward); the view matrix turns that into OpenGL's right-handed eye space.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Columns are contiguous, so the translation at(0..2, 3) sits in m[12] to m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }
    // Divides by w so that a projection gives finished coordinates. The division is skipped for w
    // = 1, the affine case, and for w = 0, where no finite point exists and the undivided values
    // are returned.
    Vector3 TransformPoint(const Vector3& p) const {
        float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
        float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
        float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
        float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        if (w != 0 && w != 1) return {x / w, y / w, z / w};
        return {x, y, z};
    }

    static Mat4 Translation(const Vector3& t) {
        Mat4 r;
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }
    static Mat4 Scale(const Vector3& s) {
        Mat4 r;
        r.at(0, 0) = s.x;
        r.at(1, 1) = s.y;
        r.at(2, 2) = s.z;
        return r;
    }
    // The columns are the images of the three unit axes, which is all that defines a rotation
    // matrix.
    static Mat4 Rotation(const Quaternion& q) {
        Mat4 r;
        Vector3 x = q * Vector3(1, 0, 0), y = q * Vector3(0, 1, 0), z = q * Vector3(0, 0, 1);
        r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
        r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
        r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
        return r;
    }
    // Scales first, then rotates, then moves, so the translation is neither scaled nor turned.
    // With no rotation, scale 2 and translation (5, 0, 0), the point (1, 0, 0) lands at 7 on x.
    static Mat4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        return Translation(t) * Rotation(q) * Scale(s);
    }
    // World to OpenGL eye space for a camera at `position` turned by `rotation`.
    static Mat4 View(const Vector3& position, const Quaternion& rotation) {
        // The flip must come last, after the point is in the camera's own axes. For an unrotated
        // camera at z = -10, the world origin is first 10 ahead and then -10 in eye space, where
        // OpenGL looks along -Z.
        Mat4 flipZ = Scale({1, 1, -1});
        return flipZ * Rotation(Quaternion::Inverse(rotation)) * Translation(position * -1.0f);
    }
    // Maps eye z = -nearZ to depth -1 and z = -farZ to +1 after the divide by w. The planes must
    // differ, nearZ must be above zero and aspect must not be zero.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
        Mat4 r;
        // Dividing by 360 rather than 180 halves the angle as it converts to radians: 90 degrees
        // gives tan(45) and f = 1.
        float f = 1.0f / std::tan(fovYDegrees * 3.14159265f / 360.0f);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
        r.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
        // Makes w equal to -z, the distance ahead of the eye, so the later divide shrinks far
        // things. The identity's 1 in the corner has to be cleared for that.
        r.at(3, 2) = -1;
        r.at(3, 3) = 0;
        return r;
    }
    // Maps the box linearly onto -1..1 on each axis, leaving w at 1. With left 0 and right 800, x
    // = 200 gives 200 * 2 / 800 - 1 = -0.5. Opposite sides must differ.
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
        Mat4 r;
        r.at(0, 0) = 2 / (right - left);
        r.at(1, 1) = 2 / (top - bottom);
        r.at(2, 2) = -2 / (farZ - nearZ);
        r.at(0, 3) = -(right + left) / (right - left);
        r.at(1, 3) = -(top + bottom) / (top - bottom);
        r.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
        return r;
    }
};

}  // namespace engine
