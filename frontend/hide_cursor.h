#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Hides the mouse cursor for a screen played with keys or a pad; the title menu shows it again.
class HideCursor : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
