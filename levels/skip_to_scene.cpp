/*
 * Adds one to count per Update while at least one of the four buttons is held, so several held
 * together count no faster, and asks for the target scene from 200 on.
 */
#include "levels/skip_to_scene.h"

#include <climits>

#include "common/input_names.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"

namespace game {

void SkipToScene::Update() {
    using engine::Input;
    if (Input::GetButton(SkipButtonA) || Input::GetButton(SkipButtonB) || Input::GetButton(Jump) ||
        Input::GetButton(SecondaryFireButton))
        count = count < INT_MAX ? count + 1 : count;  // a scene may start it anywhere
    // The count is not reset, so each further Update asks for the load again.
    if (count >= 200) engine::Application::LoadLevel(targetScene);
}

}  // namespace game
