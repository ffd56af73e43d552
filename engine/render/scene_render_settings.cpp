#include "engine/render/scene_render_settings.h"

namespace engine {
namespace {
// The settings component whose values are in place, if any.
const SceneRenderSettings* g_applied = nullptr;
}  // namespace

void SceneRenderSettings::Awake() {
    RenderSettings::setSkybox(skybox);
    RenderSettings::setAmbientLight(ambientLight);
    RenderSettings::setFog(fog);
    RenderSettings::setFogColor(fogColor);
    RenderSettings::setFogMode(fogMode);
    RenderSettings::setFogDensity(fogDensity);
    RenderSettings::setFogStartDistance(fogStartDistance);
    RenderSettings::setFogEndDistance(fogEndDistance);
    g_applied = this;
}

void SceneRenderSettings::OnDestroy() {
    // Only the settings this component put in place go; a later one's stay.
    if (g_applied != this) return;
    g_applied = nullptr;
    RenderSettings::Reset();
}

}  // namespace engine
