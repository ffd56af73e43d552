#pragma once
#include "engine/core/type_registry.h"

namespace engine {
// Animator, Animation and the AnimationClip asset kind.
void RegisterAnimationComponents(TypeRegistry& registry);
}
