#pragma once
#include "engine/core/type_registry.h"

namespace engine {

// The canvas UI's component types, fields and operations.
void RegisterUiComponents(TypeRegistry& registry);

}  // namespace engine
