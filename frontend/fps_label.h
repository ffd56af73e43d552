#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/gui/gui_style.h"

namespace game {

// A small red frames-per-second number in the top left corner: the frames of each second.
class FpsLabel : public engine::MonoBehaviour {
public:
    static constexpr int kFontSize = 14;
    static constexpr float kWindow = 1.0f;

    engine::GUIStyle style;
    float timer = 0.0f;
    float framesPerSecond = 0.0f;
    int frames = 0;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
