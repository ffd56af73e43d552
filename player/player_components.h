#pragma once
#include "engine/core/type_registry.h"

namespace game {
// Every component class of the player folder, as scene files and messages know them.
void RegisterPlayerComponents(engine::TypeRegistry& registry);
}
