/*
 * Converts a screen point to a rect's local space, through a ray and plane intersection when there
 * is a camera, and bases the containment test on that conversion. The rect is laid out before its
 * Transform is read, since the plane and the inverse transform both depend on it. A failed
 * conversion leaves (0, 0) in the output, so callers must go by the returned bool.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    if (!rect || !rect->alive()) return false;
    rect->ForceUpdateRectTransforms();
    const Transform& t = rect->transform();
    Vector3 world(screenPoint.x, screenPoint.y, 0.0f);
    if (camera) {
        Ray ray = camera->ScreenPointToRay(world);
        Vector3 normal = t.forward();
        float denom = Vector3::Dot(ray.direction, normal);
        if (std::fabs(denom) < 1e-6f) return false;
        float distance = Vector3::Dot(t.position() - ray.origin, normal) / denom;
        // A negative distance means the plane lies behind the ray's origin.
        if (distance < 0.0f) return false;
        world = ray.GetPoint(distance);
    }
    Vector3 local = t.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace engine
