/*
 * Declares the call that adds the core component types to a registry.
 */
#pragma once
#include "engine/core/type_registry.h"

namespace engine {
void RegisterCoreComponents(TypeRegistry& registry);
}
