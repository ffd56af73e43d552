#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Two behaviour types that switches, doors, a breakable and the control switch zone turn on and
// off by type on a holder object. Only their enabled flag is used, so they do nothing else.
class ToggledBehaviourA : public engine::MonoBehaviour {};
class ToggledBehaviourB : public engine::MonoBehaviour {};

}  // namespace game
