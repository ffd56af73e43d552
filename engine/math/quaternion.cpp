/*
 * Builds, blends and reads back rotations held as quaternions. LookRotation and FromToRotation
 * make a rotation matrix and hand it to FromMatrix, while Euler multiplies three AngleAxis turns.
 * Slerp and Lerp clamp t and pass on to their unclamped forms, which take the shorter way and
 * normalize the result; RotateTowards turns a step in degrees into such a t. A zero axis or
 * direction gives identity instead of a division by zero.
 */
#include "engine/math/quaternion.h"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// m[row][column]; column i is the image of basis vector i.
using Matrix3 = float[3][3];

// Shoemake's conversion: w > 0 when the trace is positive, otherwise the largest diagonal
// component's quaternion term is positive. This picks the same sign as the engine.
Quaternion FromMatrix(const Matrix3& m) {
    Quaternion q;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // A 90 degree turn about y has trace 1: root is sqrt(2), w is 0.707 and y is (1 + 1) * 0.354 =
    // 0.707.
    if (trace > 0.0f) {
        float root = std::sqrt(trace + 1.0f);
        q.w = 0.5f * root;
        root = 0.5f / root;
        q.x = (m[2][1] - m[1][2]) * root;
        q.y = (m[0][2] - m[2][0]) * root;
        q.z = (m[1][0] - m[0][1]) * root;
    } else {
        // Starting from the largest diagonal entry keeps root away from zero when w is small. Half
        // a turn about y has the diagonal -1, 1, -1, so i = 1, root = 2, y = 1 and w = 0. The
        // cyclic order of i, j, k keeps the sign of w right.
        constexpr int next[3] = {1, 2, 0};
        int i = 0;
        if (m[1][1] > m[0][0]) i = 1;
        if (m[2][2] > m[i][i]) i = 2;
        const int j = next[i];
        const int k = next[j];
        float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
        float* xyz[3] = {&q.x, &q.y, &q.z};
        *xyz[i] = 0.5f * root;
        root = 0.5f / root;
        q.w = (m[k][j] - m[j][k]) * root;
        *xyz[j] = (m[j][i] + m[i][j]) * root;
        *xyz[k] = (m[k][i] + m[i][k]) * root;
    }
    return Quaternion::Normalize(q);
}

// The rotation matrix taking unit vector from onto unit vector to (Moller & Hughes).
void FromToMatrix(const Vector3& from, const Vector3& to, Matrix3& m) {
    const float e = Vector3::Dot(from, to);
    if (e > 1.0f - 1e-6f) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
        return;
    }
    // Must come before 1 / (1 + e) below, which grows without bound as e nears -1.
    if (e < -1.0f + 1e-6f) {
        // Half a turn about an axis perpendicular to from, built from the basis axis least
        // aligned with it: R = 2 a a^T - I.
        Vector3 basis(1.0f, 0.0f, 0.0f);
        // The least aligned axis keeps the cross product well away from zero length. For from =
        // (0, 0, 1), basis stays x and a is the y axis.
        const float ax = Mathf::Abs(from.x), ay = Mathf::Abs(from.y), az = Mathf::Abs(from.z);
        if (ay < ax && ay <= az) basis = Vector3(0.0f, 1.0f, 0.0f);
        else if (az < ax && az < ay) basis = Vector3(0.0f, 0.0f, 1.0f);
        const Vector3 a = Vector3::Cross(from, basis).normalized();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = 2.0f * a[r] * a[c] - (r == c ? 1.0f : 0.0f);
        return;
    }
    const Vector3 v = Vector3::Cross(from, to);
    // e is the cosine of the angle and v is as long as its sine, so h equals (1 - cos) / sin^2
    // without any trigonometry.
    const float h = 1.0f / (1.0f + e);
    m[0][0] = e + h * v.x * v.x;
    m[0][1] = h * v.x * v.y - v.z;
    m[0][2] = h * v.x * v.z + v.y;
    m[1][0] = h * v.x * v.y + v.z;
    m[1][1] = e + h * v.y * v.y;
    m[1][2] = h * v.y * v.z - v.x;
    m[2][0] = h * v.x * v.z - v.y;
    m[2][1] = h * v.y * v.z + v.x;
    m[2][2] = e + h * v.z * v.z;
}

// An angle in degrees mapped to [0, 360).
float PositiveDegrees(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and the next step makes it 330.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // -tiny + 360 rounds to 360
    return a;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
           AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    // The axis may have any length, since s divides by it. An angle of 360 gives w = -1, which
    // operator== tells apart from identity.
    const float mag = axis.magnitude();
    if (mag < 1e-6f) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const float forwardMag = forward.magnitude();
    if (forwardMag < 1e-5f) return identity();
    const Vector3 f = forward / forwardMag;
    Vector3 right = Vector3::Cross(upwards, f);
    const float rightMag = right.magnitude();
    if (rightMag < 1e-5f) return FromToRotation(Vector3::forward(), f);
    right /= rightMag;
    // f and right are perpendicular unit vectors, so up needs no normalizing; upwards itself may
    // lean towards f.
    const Vector3 up = Vector3::Cross(f, right);
    const Matrix3 m = {{right.x, up.x, f.x}, {right.y, up.y, f.y}, {right.z, up.z, f.z}};
    return FromMatrix(m);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity();
    Matrix3 m;
    FromToMatrix(from, to, m);
    return FromMatrix(m);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence Abs; Min keeps rounding from pushing acos out of its
    // domain. Angles under about 0.16 degrees become exactly 0, which RotateTowards tests for.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    // Take the short way round.
    if (dot < 0.0f) {
        dot = -dot;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    // Keeps the division by sin(angle) below away from zero; rotations this close, under about 3.6
    // degrees, blend almost the same linearly.
    if (dot > 0.9995f) return LerpUnclamped(a, target, t);
    const float angle = std::acos(dot);
    const float sa = std::sin(angle * (1.0f - t)) / std::sin(angle);
    const float sb = std::sin(angle * t) / std::sin(angle);
    return Normalize({a.x * sa + target.x * sb, a.y * sa + target.y * sb,
                      a.z * sa + target.z * sb, a.w * sa + target.w * sb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3; a step beyond the angle stops at the
    // target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches a magnitude of 0, including
    // components so small that their squares underflow.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Entries of the rotation matrix R = Ry * Rx * Rz that the three angles are read from.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);

    // atan2 rather than asin keeps the pitch accurate near straight up or down.
    const float cx = std::sqrt(m10 * m10 + m11 * m11);
    // cx is never negative, so pitch stays within -90..90 and steeper input reads back as an equal
    // rotation: Euler(100, 0, 0) gives (80, 180, 180).
    const float ex = std::atan2(-m12, cx);
    float ey, ez;
    if (cx > 1e-6f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        ey = std::atan2(-m20, m00);
        // Looking straight down, only yaw minus roll can be recovered: Euler(90, 30, 10) reads
        // back as (90, 20, 0), up to rounding.
        ez = 0.0f;
    }
    return {PositiveDegrees(ex * Mathf::Rad2Deg), PositiveDegrees(ey * Mathf::Rad2Deg),
            PositiveDegrees(ez * Mathf::Rad2Deg)};
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
