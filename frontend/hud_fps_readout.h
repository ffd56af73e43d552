#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// An averaged frame rate boxed near the bottom right corner, renewed every half second: the mean
// of timeScale / deltaTime over the frames of the last window. Paused frames (a time step of 0)
// are left out, so a pause never puts 0/0 into the mean.
class HudFpsReadout : public engine::MonoBehaviour {
public:
    static constexpr int kBoxWidth = 200;
    static constexpr int kBoxBottomOffset = 150;
    static constexpr float kRightMarginShare = 0.05f;
    static constexpr int kBoxPadding = 16;

    float interval = 0.5f;
    int fontSize = 24;
    int rightMargin = 0;
    float accumulated = 0.0f;
    float timeLeft = 0.0f;
    float framesPerSecond = 0.0f;
    int frames = 0;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
