#include "levels/fade_then_load.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void FadeThenLoad::Update() {
    elapsed += engine::Time::deltaTime();
    // A per-frame step with no limit, as the fade was tuned at the frame rate.
    engine::Ref<engine::Material> material = fadedObject->GetComponent<engine::Renderer>()->material();
    engine::Color c = material->color();
    c.a += 0.01f;
    material->setColor(c);
    if (!(elapsed < duration)) engine::Application::LoadLevel(targetScene);
}

}  // namespace game
