/*
 * Computes a canvas scale, either the stored constant or the screen's ratio to the reference
 * resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode_ != ScaleMode::ScaleWithScreenSize) return scaleFactor_;
    // Guards the divisions below, as the setter accepts any value.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
    float sx = screenWidth / referenceResolution_.x;
    float sy = screenHeight / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending in log space makes a match of 0.5 treat doubling width and halving
            // height alike.
            float logW = std::log2(sx), logH = std::log2(sy);
            float t = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
            // For an 800x600 reference and a 1600x300 screen the ratios are 2 and 0.5, their logs
            // 1 and -1; a match of 0.5 gives 2^0 = 1, where a plain average would give 1.25.
            return std::exp2(logW + (logH - logW) * t);
        }
    }
}

}  // namespace engine
