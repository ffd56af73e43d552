#pragma once
#include "engine/core/ref.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace game {

// The paused game's backdrop on the camera: while game time stands still and `dimmed` is set,
// it runs its material over the image. The menu's closing animation clears the flag, so the
// picture clears as the menu closes; it is set again once the game runs.
class PauseCompanion : public engine::ImageEffect {
public:
    bool dimmed = true;
    engine::Ref<engine::Material> material;

    void Update() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
