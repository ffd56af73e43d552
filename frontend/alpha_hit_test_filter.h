#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/image.h"

namespace game {

// Makes a UI image clickable only where its sprite is opaque enough (alpha above 0.1).
// Without a readable sprite texture it says so once, at Awake, and lets every point hit,
// so that a broken image still works as a plain button.
class AlphaHitTestFilter : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    static constexpr float kAlphaThreshold = 0.1f;

    engine::Ref<engine::Image> image;

    void Awake() override;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};

}  // namespace game
