#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Clears the whole preference store (progress, settings, everything) when its scene starts.
class SaveWipeSwitch : public engine::MonoBehaviour {
public:
    bool wipe = false;

    void Start() override;
};

}  // namespace game
