#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace game {

// On the HUD canvas: once player two has pressed Pause, an arrow on the screen edge nearest
// to player two's character while that character is off-screen (within `margin` pixels of
// an edge, or behind the camera). The arrow is placed in reference-resolution units.
class SecondPlayerIndicator : public engine::MonoBehaviour {
public:
    engine::InputPlayer* inputPlayer = nullptr;
    bool found = false;
    engine::Ref<engine::GameObject> playerTwoCharacter;  // looked up once, at the first Pause
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::RectTransform> arrow;
    engine::Vector3 screenPoint;  // pixels; z is the depth in front of the camera
    float referenceWidth = 0.0f;
    float referenceHeight = 0.0f;
    float margin = 50.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
