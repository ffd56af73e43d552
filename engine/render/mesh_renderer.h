#pragma once
#include "engine/render/renderer.h"

namespace engine {

// Draws one of the built-in meshes.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
};

}  // namespace engine
