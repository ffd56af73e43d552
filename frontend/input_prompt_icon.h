#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/input/controller.h"
#include "engine/input/input_player.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

// A 3D prompt icon: its renderer shows the keyboard or the gamepad material, following the
// device player one last used. Until that changes once, it shows the gamepad look.
class InputPromptIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> keyboardMaterial;
    engine::Ref<engine::Material> gamepadMaterial;
    engine::Ref<engine::Renderer> targetRenderer;
    bool keyboardMouse = false;
    const engine::Controller* lastController = nullptr;
    engine::InputPlayer* player = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace game
