#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// A drawable UI element. Its colour is stored as given: components are never clamped.
class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Whether pointer raycasts can hit it.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }

    Ref<RectTransform> rectTransform() const;
    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const;

    // Whether a pointer at the screen point hits it: inside its rect, no canvas group above
    // blocks raycasts, and every enabled raycast filter on the way up agrees.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    // Live graphics in the world, in creation order.
    static std::vector<Graphic*> All();

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
