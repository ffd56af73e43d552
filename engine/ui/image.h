#pragma once
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic.h"

namespace engine {

// A UI image showing a sprite. It answers raycasts itself when asked to hit only where its
// sprite's alpha reaches alphaHitTestMinimumThreshold.
class Image : public Graphic, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Ref<Sprite> sprite() const { return sprite_; }
    void setSprite(Ref<Sprite> value) { sprite_ = std::move(value); }
    Type type() const { return type_; }
    void setType(Type value) { type_ = value; }
    // Kept within 0..1, as the original clamps it.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float value);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) { preserveAspect_ = value; }
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void setAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

    // Sizes the rect to the sprite's rect in canvas units (anchors collapse to anchorMin).
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
    float PixelsPerUnit() const;

    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace engine
