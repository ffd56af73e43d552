#pragma once
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root screen-space canvas is laid out over the whole screen each
// frame: its transform sits at the screen centre with the canvas scale, and its rect is the
// screen size in canvas units. Camera modes are laid out like the overlay (no camera projection).
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value) { overrideSorting_ = value; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void setReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // From the root canvas's CanvasScaler (1 without one).
    float scaleFactor() const;

    // Lays out every root screen-space canvas, then every rect, now (the UI does it once a frame).
    static void ForceUpdateCanvases();
    // Live canvases in the world, in creation order.
    static std::vector<Canvas*> All();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
