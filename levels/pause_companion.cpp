/*
 * Update arms the effect while time runs, and OnRenderImage applies it once time stands still.
 */
#include "levels/pause_companion.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace game {

void PauseCompanion::Update() {
    if (engine::Time::timeScale() != 0.0f) dimmed = true;
}

void PauseCompanion::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Both branches blit, so the picture gets through even with no material set.
    if (dimmed && engine::Time::timeScale() == 0.0f && material)
        engine::Graphics::Blit(source, destination, material.get());
    else
        engine::Graphics::Blit(source, destination);
}

}  // namespace game
