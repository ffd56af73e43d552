#pragma once
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's lighting and sky. A scene sets them through SceneRenderSettings;
// a scene without one gets the defaults.
class RenderSettings {
public:
    static Ref<Material> skybox();
    static void setSkybox(Ref<Material> material);
    static Color ambientLight();
    static void setAmbientLight(const Color& c);
    static float ambientIntensity();
    static void setAmbientIntensity(float v);
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    static float fogDensity();
    static void setFogDensity(float v);
    static float fogStartDistance();
    static void setFogStartDistance(float v);
    static float fogEndDistance();
    static void setFogEndDistance(float v);

    // Back to the defaults (a fresh run, or a scene without settings).
    static void Reset();
};

}  // namespace engine
