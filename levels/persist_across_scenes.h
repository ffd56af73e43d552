#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Keeps its object through scene loads.
class PersistAcrossScenes : public engine::MonoBehaviour {
public:
    void Awake() override;
};

}  // namespace game
