#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/render/render_settings.h"

namespace engine {

// Carries a scene's render settings in its scene file: applied when it wakes,
// and the defaults come back when it goes away with its scene.
class SceneRenderSettings : public MonoBehaviour {
public:
    Ref<Material> skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
