#include "frontend/texture_blink.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void TextureBlink::Update() {
    // The clock runs on even while the target has no material to show it on.
    timer += engine::Time::deltaTime();
    engine::Material& material = *targetObject->GetComponent<engine::Renderer>()->material();
    if (timer >= interval) {
        material.setMainTexture(blinkTexture);
        blinkTimer += engine::Time::deltaTime();
        if (blinkTimer >= blinkLength) {
            timer = 0.0f;
            blinkTimer = 0.0f;
        }
    }
    if (timer <= interval) material.setMainTexture(normalTexture);
}

}  // namespace game
