/*
 * Decides whether a pointer hits an image by sampling the sprite's alpha under it. The screen
 * point becomes a local point, then a fraction of the rectangle, then a texel inside the sprite's
 * part of the texture.
 */
#include "frontend/alpha_hit_test_filter.h"

#include "common/presentation_names.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace game {

void AlphaHitTestFilter::Awake() {
    image = GetComponent<engine::Image>();
    engine::Ref<engine::Texture2D> texture;
    if (image && image->sprite()) texture = image->sprite()->texture();
    if (texture) {
        // The pixels are fetched only as a probe: an unreadable texture throws, and the error is
        // logged before the general message below.
        try {
            (void)texture->GetPixels32();
            return;
        } catch (const engine::UnreadableTextureError& e) {
            engine::Debug::LogError(e.what());
        }
    }
    engine::Debug::LogError(AlphaHitTestErrorMessage);
}

bool AlphaHitTestFilter::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) {
    if (!image || !image->sprite()) return true;
    engine::Ref<engine::Texture2D> texture = image->sprite()->texture();
    engine::Ref<engine::RectTransform> rt = image->rectTransform();
    if (!texture || !texture->isReadable() || !rt) return true;
    engine::Vector2 local;
    (void)engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt.get(), screenPoint, eventCamera, local);
    const engine::Rect rect = rt->rect();
    // An empty rectangle has no point to hit, and the divisions below need sizes other than zero.
    if (rect.width == 0.0f || rect.height == 0.0f || texture->width() <= 0 || texture->height() <= 0) return false;
    // The local point is measured from the pivot. With pivot 0.5, width 200 and local x -50, nx is
    // 0.5 - 0.25 = 0.25.
    const float nx = rt->pivot().x + local.x / rect.width;
    const float ny = rt->pivot().y + local.y / rect.height;
    const engine::Rect& spriteRect = image->sprite()->textureRect();
    const float texelX = spriteRect.x + nx * spriteRect.width;
    const float texelY = spriteRect.y + ny * spriteRect.height;
    return texture->GetPixelBilinear(texelX / texture->width(), texelY / texture->height()).a > kAlphaThreshold;
}

}  // namespace game
