/*
 * Passes a camera's image through its effects and tells the render system when an effect enters or
 * leaves play. RunChain picks this camera's effects out of the render system's shared list, then
 * gives each one the image so far and a fresh image to fill. What the last one wrote supplies the
 * pass list handed back to the caller.
 */
#include "engine/render/image_effect.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

ImageEffect::~ImageEffect() {
    if (listed_) RenderSystem::Instance().Forget(this);
}

void ImageEffect::OnWorldStateChanged() {
    bool listed = inActiveWorldAndEnabled();
    if (listed == listed_) return;
    listed_ = listed;
    RenderSystem::Instance().SetListed(this, listed);
}

std::vector<std::string> ImageEffect::RunChain(Camera& camera, std::vector<std::string>& passes) {
    // Gathered before any effect runs, so a callback that changes the render system's list cannot
    // upset the loop over it.
    std::vector<Ref<ImageEffect>> effects;
    // Listed in scene order, so the camera's own come together and in component order.
    const GameObject* owner = &camera.gameObject();
    for (ImageEffect* e : RenderSystem::Instance().imageEffects())
        if (&e->gameObject() == owner) effects.emplace_back(e);
    std::vector<std::string> ran;
    if (effects.empty()) {
        passes = {"camera"};
        return ran;
    }
    auto image = std::make_unique<RenderTexture>(camera.pixelWidth(), camera.pixelHeight());
    image->AddPass("camera");
    for (auto& effect : effects) {
        // An earlier effect may have destroyed or disabled this one during the chain.
        if (!effect || !effect->isActiveAndEnabled()) continue;
        auto next = std::make_unique<RenderTexture>(image->width(), image->height());
        ImageEffect* e = effect.get();
        Runtime::Get().CallGuarded(e, "OnRenderImage", [&] { e->OnRenderImage(*image, *next); });
        ran.push_back(e->TypeName());
        // The result becomes the next source and the old image is freed, so a chain of any length
        // holds two images at most.
        image = std::move(next);
    }
    passes = image->passes();
    return ran;
}

}  // namespace engine
