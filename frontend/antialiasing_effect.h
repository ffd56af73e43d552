#pragma once
#include "engine/core/ref.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace game {

// The camera's edge smoothing. It obeys the settings panel's antialiasing key on every
// frame it renders: with the key at 1 it runs its material over the image, otherwise it
// hands the image on unchanged.
class AntialiasingEffect : public engine::ImageEffect {
public:
    engine::Ref<engine::Material> material;  // the smoothing pass

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace game
