#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Marks that a game has been started, when its scene starts.
class StartedFlagSetter : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
