/*
 * Calls Play on every frame the button is down, with Jump serving as both button name and clip
 * name.
 */
#include "player/button_animation.h"

#include "common/input_names.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"

namespace game {

void ButtonAnimation::Update() {
    if (engine::Input::GetButton(Jump)) animationObject->GetComponent<engine::Animation>()->Play(Jump);
}

}  // namespace game
