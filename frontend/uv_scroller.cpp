/*
 * Adds up a texture offset from the frame time and writes it to one material.
 */
#include "frontend/uv_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void UvScroller::Update() {
    offset = offset + rate * engine::Time::deltaTime();
    engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
    if (!renderer->enabled()) return;
    std::vector<engine::Ref<engine::Material>> materials = renderer->materials();
    // An index outside the material list, including any index when it is empty, skips the write.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())) return;
    materials[static_cast<size_t>(materialIndex)]->SetTextureOffset(texturePropertyName, offset);
}

}  // namespace game
