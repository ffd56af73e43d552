#pragma once
#include "engine/math/rect.h"

namespace engine {

// Pixels added or taken on each side of a rectangle (a style's padding, margin, border).
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    // GUI rects grow downwards: top is at y.
    constexpr Rect Remove(const Rect& r) const {
        return Rect(r.x + left, r.y + top, r.width - horizontal(), r.height - vertical());
    }
    constexpr Rect Add(const Rect& r) const {
        return Rect(r.x - left, r.y - top, r.width + horizontal(), r.height + vertical());
    }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
