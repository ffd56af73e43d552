/*
 * Polls player one's last active controller every frame and sets the matching material; the player
 * handle from Start must exist first, or Update throws.
 */
#include "frontend/input_prompt_icon.h"

#include <typeinfo>

#include "common/input_names.h"
#include "engine/input/re_input.h"
#include "frontend/keyboard_mouse_style.h"

namespace game {

void InputPromptIcon::Start() { player = engine::ReInput::GetPlayer(PlayerOneInputId); }

void InputPromptIcon::Update() {
    if (!player) engine::ThrowNullReference(typeid(engine::InputPlayer));
    const engine::Controller* current = player->GetLastActiveController();
    // Names are compared only when the device changes.
    if (current != lastController) {
        lastController = current;
        keyboardMouse = IsKeyboardMouse(current);
    }
    targetRenderer->setMaterial(keyboardMouse ? keyboardMaterial : gamepadMaterial);
}

}  // namespace game
