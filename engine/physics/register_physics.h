#pragma once
#include "engine/core/type_registry.h"

namespace engine {

// Colliders, the character controller and rigid bodies, with their scene-file fields.
void RegisterPhysicsComponents(TypeRegistry& registry);

}  // namespace engine
