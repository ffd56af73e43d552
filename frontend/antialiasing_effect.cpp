/*
 * Both branches write the destination, so the image is passed on whatever the setting; reading the
 * key per image makes a changed setting show at once.
 */
#include "frontend/antialiasing_effect.h"

#include "common/settings_keys.h"
#include "engine/render/graphics.h"
#include "engine/storage/player_prefs.h"

namespace game {

void AntialiasingEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (engine::PlayerPrefs::GetInt(PrefAntialiasing, PrefAntialiasingDefault) == 1)
        engine::Graphics::Blit(source, destination, material.get());
    else
        engine::Graphics::Blit(source, destination);
}

}  // namespace game
