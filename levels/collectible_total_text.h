#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// A 3D read-out of the collectible total on a text mesh, refreshed every frame.
class CollectibleTotalText : public engine::MonoBehaviour {
public:
    int total = 0;
    std::string totalText;
    engine::Ref<engine::GameObject> textObject;  // carries a TextMesh

    void Update() override;
};

}  // namespace game
