#pragma once
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace engine {

// A rectangle of a texture, in pixels from the texture's bottom-left corner.
class Sprite : public Asset {
public:
    Sprite() = default;
    std::string_view AssetKind() const override { return "Sprite"; }

    // pivot is normalised within the rect (0.5, 0.5 is the centre).
    Sprite(Ref<Texture2D> texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

    Ref<Texture2D> texture() const { return texture_; }
    void setTexture(Ref<Texture2D> texture) { texture_ = std::move(texture); }
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    // The sprite's area in its texture; the same as rect, since sprites are never packed.
    const Rect& textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    void setNormalizedPivot(const Vector2& pivot) { pivot_ = pivot; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
