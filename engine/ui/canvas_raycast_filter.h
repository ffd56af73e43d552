#pragma once
#include "engine/math/vector2.h"

namespace engine {

class Camera;

// A component that refines a UI raycast: asked before a pointer may hit the graphic it sits
// on (or one below it). The event camera is null for screen-space overlay canvases.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
