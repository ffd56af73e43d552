#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"
#include "frontend/flipbook_animator.h"

namespace game {

// An on-screen panel to try sprite sheets on the flipbook target: one button per sheet (half on
// the left, the rest on the right), and sliders along the bottom for the rate, tiling and scroll.
class FlipbookTestPanel : public engine::MonoBehaviour {
public:
    static constexpr float kLeftColumnX = 10;
    static constexpr float kRightColumnInset = 120;  // from the right edge
    static constexpr float kButtonTop = 10;
    static constexpr float kButtonStep = 30;
    static constexpr float kButtonWidth = 110;
    static constexpr float kButtonHeight = 20;
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Ref<engine::GameObject> target;
    engine::Ref<FlipbookAnimator> animator;

    void Start() override;
    void OnGUI() override;
};

}  // namespace game
