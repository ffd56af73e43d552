#pragma once
#include "engine/render/render_texture.h"

namespace engine {

class Material;

// Image copies between render textures, as image effects use them.
class Graphics {
public:
    // Copies the source into the destination, through the material's shader when one is given.
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr,
                     int pass = -1);
};

}  // namespace engine
