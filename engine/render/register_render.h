#pragma once
#include "engine/core/type_registry.h"

namespace engine {

// Rendering's component types and asset kinds (Shader, Material, Texture2D, Sprite, Font).
void RegisterRenderComponents(TypeRegistry& registry);
void RegisterRenderAssetKinds();

}  // namespace engine
