/*
 * The rotation is written afresh from total game time, so no angle is stored between frames.
 */
#include "frontend/skybox_rotator.h"

#include "common/presentation_names.h"
#include "engine/core/time.h"
#include "engine/render/render_settings.h"

namespace game {

void SkyboxRotator::Update() {
    engine::RenderSettings::skybox()->SetFloat(SkyboxRotationProperty, engine::Time::time() * speed);
}

}  // namespace game
