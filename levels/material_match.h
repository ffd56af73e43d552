#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"

namespace game {

// Data only: a target and three materials to compare with; nothing reads it.
class MaterialMatch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Material> material1;
    engine::Ref<engine::Material> material2;
    engine::Ref<engine::Material> material3;
};

}  // namespace game
