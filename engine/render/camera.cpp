/*
 * Converts points between world, viewport and screen space, and keeps the camera registered with
 * the render system while it is active. Viewport space is the hub: world conversions go through
 * the view's half extents and screen conversions through pixelRect, and the other conversions
 * chain these. The aspect ratio follows the screen size unless it is overridden, so results can
 * change when the screen does.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"

namespace engine {
Camera::Camera() = default;

Camera::~Camera() {
    if (listed_) RenderSystem::Instance().Forget(this);
}

void Camera::OnWorldStateChanged() {
    bool listed = inActiveWorldAndEnabled();
    // State changes can arrive without altering the outcome. Comparing with listed_ means the
    // render system hears only of real changes, and the destructor knows whether there is an entry
    // to remove.
    if (listed == listed_) return;
    listed_ = listed;
    RenderSystem::Instance().SetListed(this, listed);
}

Ref<Camera> Camera::main() { return Ref<Camera>(RenderSystem::Instance().mainCamera()); }

std::vector<Ref<Camera>> Camera::allCameras() {
    const auto& cameras = RenderSystem::Instance().cameras();
    return {cameras.begin(), cameras.end()};
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f), y1 = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect r = pixelRect();
    // A view without height falls back to 1 to avoid dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
    halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    halfWidth = halfHeight * aspect();
}

// Moves the point into the camera's axes, using position and rotation but not scale, then maps
// -half..half to 0..1. With orthographic size 5, a point 2.5 above the centre gets y = 0.75. The
// result keeps the true depth in z, even where the division used a substitute.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float hw, hh;
    HalfExtents(hw, hh);
    float x = local.x, y = local.y;
    if (!orthographic_) {
        // A point in the camera's plane has no projection; keep it finite.
        float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
        // Half extents are measured at depth 1, so perspective offsets are scaled to that depth
        // first. Behind the camera z is negative, which mirrors x and y.
        x /= z;
        y /= z;
    }
    return {0.5f + 0.5f * x / hw, 0.5f + 0.5f * y / hh, local.z};
}

// The inverse of WorldToViewportPoint: it takes z as the depth and multiplies where that divides.
// In perspective, depth 0 therefore gives the camera's position for any x and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float hw, hh;
    HalfExtents(hw, hh);
    float x = (viewport.x * 2.0f - 1.0f) * hw, y = (viewport.y * 2.0f - 1.0f) * hh;
    if (!orthographic_) {
        x *= viewport.z;
        y *= viewport.z;
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * Vector3(x, y, viewport.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& t = transform();
    Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane_));
    // Perspective rays spread from the camera's position, so the near plane must not be at 0 or
    // the direction would have no length. Orthographic rays are parallel and differ only in
    // origin.
    Vector3 direction = orthographic_ ? t.forward() : onNear - t.position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
