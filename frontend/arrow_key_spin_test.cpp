/*
 * Turns held arrow keys into torque on the body and reports the resulting spin to a shader.
 */
#include "frontend/arrow_key_spin_test.h"

#include "common/presentation_names.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"

namespace game {

int ArrowKeySpinTest::SpinPropertyId() {
    // Looked up on the first call and kept, so Update does no lookup by name.
    static const int id = engine::Shader::PropertyToID(SpinShaderProperty);
    return id;
}

void ArrowKeySpinTest::Start() {
    body = GetComponent<engine::Rigidbody>();
    body->setMaxAngularVelocity(kMaxAngularVelocity);
}

// Up wins when both keys are held. Acceleration mode makes the effect independent of the body's
// mass.
void ArrowKeySpinTest::Update() {
    if (engine::Input::GetKey(engine::KeyCode::UpArrow))
        body->AddRelativeTorque(engine::Vector3(-torque, 0, 0), engine::ForceMode::Acceleration);
    else if (engine::Input::GetKey(engine::KeyCode::DownArrow))
        body->AddRelativeTorque(engine::Vector3(torque, 0, 0), engine::ForceMode::Acceleration);
    if (!targetRenderer) return;
    // The negative scale flips the sign: a spin of 10 gives -0.1, and the limit is reached at 25.
    const float value = engine::Mathf::Clamp(body->angularVelocity().x / kShaderScale, -kShaderLimit, kShaderLimit);
    targetRenderer->material()->SetFloat(SpinPropertyId(), value);
}

}  // namespace game
