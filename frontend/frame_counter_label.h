#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// A running frame count boxed near the bottom right corner, 50 pixels below the frame-rate
// readout's box and sharing its right edge.
class FrameCounterLabel : public engine::MonoBehaviour {
public:
    static constexpr int kBoxWidth = 200;
    static constexpr int kBoxBottomOffset = 100;
    static constexpr float kRightMarginShare = 0.05f;
    static constexpr int kBoxPadding = 16;
    static inline int fontSize = 24;

    int frameCount = 0;
    int rightMargin = 0;

    int sharedFontSize() const { return fontSize; }
    void setSharedFontSize(int value) { fontSize = value; }

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
