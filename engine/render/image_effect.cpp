#include "engine/render/image_effect.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace engine {

std::vector<std::string> ImageEffect::RunChain(Camera& camera, std::vector<std::string>& passes) {
    std::vector<Ref<ImageEffect>> effects;
    for (auto& c : camera.gameObject().components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->alive() && e->isActiveAndEnabled())
            effects.emplace_back(e);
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
        image = std::move(next);
    }
    passes = image->passes();
    return ran;
}

}  // namespace engine
