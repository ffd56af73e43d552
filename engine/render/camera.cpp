#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {
// Live cameras, so that Camera::main does not walk every object each call.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Orders candidates as the world lists their objects.
std::vector<Ref<Camera>> InSceneOrder(std::vector<Camera*> found) {
    if (found.size() > 1) {
        std::unordered_map<const GameObject*, size_t> rank;
        auto objects = Runtime::Get().Objects();
        for (size_t i = 0; i < objects.size(); ++i) rank[objects[i]] = i;
        std::stable_sort(found.begin(), found.end(), [&](Camera* a, Camera* b) {
            return rank[&a->gameObject()] < rank[&b->gameObject()];
        });
    }
    return {found.begin(), found.end()};
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Camera::Usable() const {
    return alive() && enabled() && gameObject_ && gameObject_->alive() && gameObject_->inWorld() &&
           gameObject_->activeInHierarchy();
}

Ref<Camera> Camera::main() {
    std::vector<Camera*> found;
    for (Camera* c : Cameras())
        if (c->Usable() && c->gameObject().CompareTag(kMainCameraTag)) found.push_back(c);
    if (found.empty()) return {};
    return InSceneOrder(std::move(found)).front();
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Camera*> found;
    for (Camera* c : Cameras())
        if (c->Usable()) found.push_back(c);
    return InSceneOrder(std::move(found));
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
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
    halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    halfWidth = halfHeight * aspect();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float hw, hh;
    HalfExtents(hw, hh);
    float x = local.x, y = local.y;
    if (!orthographic_) {
        // A point in the camera's plane has no projection; keep it finite.
        float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
        x /= z;
        y /= z;
    }
    return {0.5f + 0.5f * x / hw, 0.5f + 0.5f * y / hh, local.z};
}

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
    Vector3 direction = orthographic_ ? t.forward() : onNear - t.position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
