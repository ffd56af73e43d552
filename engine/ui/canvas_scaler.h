#pragma once
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

// How a root canvas scales with the screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void setUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float value) { scaleFactor_ = value; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vector2& value) { referenceResolution_ = value; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void setScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 matches the width, 1 the height, in between on a logarithmic scale.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float value) { matchWidthOrHeight_ = value; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // The canvas scale for a screen of this size. Physical size has no display density
    // headless, so it behaves as constant pixel size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
