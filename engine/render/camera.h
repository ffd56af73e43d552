#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Looks along its transform's forward (+Z) with Y up. Screen points are pixels from
// the bottom-left corner of the screen; viewport points run 0..1 over the camera's rect.
// The z of a screen or viewport point is the depth in front of the camera (negative behind).
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first enabled camera, in scene order, on an active object tagged MainCamera.
    static Ref<Camera> main();
    // Every enabled camera on an active object, in scene order.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float fov) { fieldOfView_ = fov; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float d) { farClipPlane_ = d; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool ortho) { orthographic_ = ortho; }
    // Half the view's height in world units, when orthographic.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    // The part of the screen drawn into, normalised.
    Rect rect() const { return rect_; }
    void setRect(const Rect& r) { rect_ = r; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rect, unless set.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point; the point's z is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    // In the render system's list while enabled on an active object in the world.
    void OnWorldStateChanged() override;
    // Half the view's width and height at depth 1 (perspective) or in world units (orthographic).
    void HalfExtents(float& halfWidth, float& halfHeight) const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Color backgroundColor_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    int cullingMask_ = -1;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float aspectOverride_ = 0.0f;
    bool listed_ = false;
};

}  // namespace engine
