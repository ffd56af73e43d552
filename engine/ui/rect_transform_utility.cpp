#include "engine/ui/rect_transform_utility.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    if (!rect || !rect->alive()) return false;
    Vector3 local = rect->transform().InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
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
