#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Selects a UI object when its screen opens, through the event system on its own object.
class InitialSelection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> firstSelection;

    void Start() override;
};

}  // namespace game
