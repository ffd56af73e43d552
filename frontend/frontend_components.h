#pragma once
#include "engine/core/type_registry.h"

namespace game {
// Every component class of the front-end folder, as scene files and messages know them.
void RegisterFrontendComponents(engine::TypeRegistry& registry);
}
