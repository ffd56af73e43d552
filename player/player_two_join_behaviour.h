#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Marks player two's join object: every join and regroup switches it on. Scenes hang what
// should follow a join on its enabled state; it does nothing itself.
class PlayerTwoJoinBehaviour : public engine::MonoBehaviour {};

}  // namespace game
