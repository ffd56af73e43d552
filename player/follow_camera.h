#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"
#include "engine/input/input_player.h"
#include "engine/math/vector3.h"
#include "player/player_move_controller.h"

namespace game {

inline constexpr const char* CameraMissingLog = "FollowCamera: no camera to follow with";
inline constexpr const char* ControllerMissingLog = "FollowCamera: the target has no PlayerMoveController";

// Sits on player one's character and, after every Update, places the scene's camera behind it:
// the heading eases toward the character's, a button swings it behind, it holds briefly when the
// character starts or stops, it does not half-turn when walking toward the camera, small hops do
// not lift it, and the character's head is kept below a screen height.
class FollowCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> target;
    float distance = 7.0f;
    float height = 3.0f;
    float angularSmoothLag = 0.3f;
    float angularMaxSpeed = 15.0f;
    float heightSmoothLag = 0.3f;
    float snapSmoothLag = 0.2f;
    float snapMaxSpeed = 720.0f;
    float headScreenLimit = 0.75f;
    float lockCameraTimeout = 0.2f;
    bool freeRotation = false;
    engine::Vector3 centreOffset;
    float heightVelocity = 0.0f;
    float angleVelocity = 0.0f;
    bool snap = false;
    engine::Ref<PlayerMoveController> controller;
    float targetHeight = 100000.0f;
    engine::InputPlayer* inputPlayer = nullptr;

    void Awake() override;
    void LateUpdate() override { Apply(); }

    void Apply();
    void Cut();
    void SetUpRotation(const engine::Vector3& centre);
    // The plain difference of the two angles mapped to 0..360, not the shorter arc.
    static float AngleDistance(float a, float b);
};

}  // namespace game
