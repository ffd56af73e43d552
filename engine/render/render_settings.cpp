/*
 * Holds the one process-wide set of lighting, fog and sky values behind the static accessors. The
 * getters and setters go straight to the same Settings object, with no range check and no
 * notification, so a reader sees a change at its next call. Reset swaps in a fresh Settings.
 */
#include "engine/render/render_settings.h"

namespace engine {
namespace {
struct Settings {
    Ref<Material> skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};
// Built on first use and never deleted, so the skybox reference is not released during static
// destruction.
Settings& S() {
    static auto* s = new Settings();
    return *s;
}
}  // namespace

Ref<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::setSkybox(Ref<Material> material) { S().skybox = std::move(material); }
Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::setAmbientLight(const Color& c) { S().ambientLight = c; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::setAmbientIntensity(float v) { S().ambientIntensity = v; }
bool RenderSettings::fog() { return S().fog; }
void RenderSettings::setFog(bool on) { S().fog = on; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::setFogColor(const Color& c) { S().fogColor = c; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::setFogMode(FogMode mode) { S().fogMode = mode; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::setFogDensity(float v) { S().fogDensity = v; }
float RenderSettings::fogStartDistance() { return S().fogStart; }
void RenderSettings::setFogStartDistance(float v) { S().fogStart = v; }
float RenderSettings::fogEndDistance() { return S().fogEnd; }
void RenderSettings::setFogEndDistance(float v) { S().fogEnd = v; }
// Drops the skybox and also restores ambientIntensity, which SceneRenderSettings::Awake leaves as
// it was.
void RenderSettings::Reset() { S() = Settings{}; }

}  // namespace engine
