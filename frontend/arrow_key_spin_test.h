#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace game {

// A physics test: the up and down arrows spin the body about its x axis, and a shader float of
// the target renderer follows the spin (clamped to a quarter either way).
class ArrowKeySpinTest : public engine::MonoBehaviour {
public:
    static constexpr float kMaxAngularVelocity = 100.0f;
    static constexpr float kShaderScale = -100.0f;
    static constexpr float kShaderLimit = 0.25f;

    float torque = 0.0f;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<engine::Rigidbody> body;

    static int SpinPropertyId();

    void Start() override;
    void Update() override;
};

}  // namespace game
