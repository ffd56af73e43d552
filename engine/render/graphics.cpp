/*
 * Records a blit as pass names: the destination takes over the source's list and gains one entry,
 * such as "material:Blur#1" for pass 1.
 */
#include "engine/render/graphics.h"

#include "engine/render/material.h"

namespace engine {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) {
    // Blitting a texture onto itself keeps its list and only appends.
    if (&source != &destination) destination.CopyPassesFrom(source);
    if (!material) {
        destination.AddPass("copy");
        return;
    }
    std::string what = "material:" + material->name();
    if (pass >= 0) what += "#" + std::to_string(pass);
    destination.AddPass(std::move(what));
}

}  // namespace engine
