#include "levels/skip_to_scene.h"

#include "common/input_names.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"

namespace game {

void SkipToScene::Update() {
    using engine::Input;
    if (Input::GetButton(SkipButtonA) || Input::GetButton(SkipButtonB) || Input::GetButton(Jump) ||
        Input::GetButton(SecondaryFireButton))
        count += 1;
    if (count >= 200) engine::Application::LoadLevel(targetScene);
}

}  // namespace game
