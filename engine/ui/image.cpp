/*
 * Derives an image's size and its pointer hit area from its sprite. SetNativeSize divides the
 * sprite's pixel size by PixelsPerUnit, while IsRaycastLocationValid maps a screen point through
 * the rect into the texture and compares the alpha there with the threshold.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Image::setFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

// A ratio, not a density: a sprite at 50 on a root canvas at 100 gives 0.5, so SetNativeSize turns
// 64 pixels into 128 units.
float Image::PixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    float referencePpu = 100.0f;
    if (Canvas* c = canvas()) referencePpu = c->rootCanvas()->referencePixelsPerUnit();
    return referencePpu > 0.0f ? spritePpu / referencePpu : 1.0f;
}

void Image::SetNativeSize() {
    auto rt = rectTransform();
    if (!sprite_ || !rt) return;
    float ppu = PixelsPerUnit();
    if (ppu <= 0.0f) ppu = 1.0f;
    const Rect& r = sprite_->rect();
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(Vector2(r.width / ppu, r.height / ppu));
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    auto rt = rectTransform();
    if (!sprite_ || !rt) return true;
    Ref<Texture2D> texture = sprite_->texture();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return true;
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rt.get(), screenPoint, eventCamera, local);
    Rect rect = rt->rect();
    if (rect.width == 0.0f || rect.height == 0.0f) return false;
    // The simple image stretches the whole sprite over the rect.
    float nx = rt->pivot().x + local.x / rect.width;
    // With pivot 0.5 and height 200, a local y of 50 gives 0.5 + 0.25 = 0.75 of the way up the
    // sprite.
    float ny = rt->pivot().y + local.y / rect.height;
    const Rect& sr = sprite_->textureRect();
    float u = (sr.x + nx * sr.width) / static_cast<float>(texture->width());
    float v = (sr.y + ny * sr.height) / static_cast<float>(texture->height());
    try {
        return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold_;
    } catch (const UnreadableTextureError& e) {
        Debug::LogError(std::string("Image hit test needs a readable sprite texture: ") + e.what());
        // An unreadable texture counts as a hit, so the image still takes the pointer over its
        // whole rect.
        return true;
    }
}

}  // namespace engine
