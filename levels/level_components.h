#pragma once
#include "engine/core/type_registry.h"

namespace game {
// Every component class of the levels folder, as scene files and messages know them.
void RegisterLevelComponents(engine::TypeRegistry& registry);
}
