#pragma once
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points and UI rects. Screen points are pixels from the bottom-left corner. With a null
// camera (screen-space overlay) a screen point is the world point (x, y, 0); with a camera it is
// where the camera's ray through the point meets the rect's plane.
class RectTransformUtility {
public:
    // The point in the rect transform's local space (origin at its pivot), taking its world
    // position, rotation and scale into account. False for a missing rect transform, or when the
    // camera's ray misses the rect's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, Camera* camera);
};

}  // namespace engine
