#pragma once
#include "engine/render/renderer.h"

namespace engine {

// A character mesh; headless it draws and bounds like a mesh renderer.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
};

}  // namespace engine
