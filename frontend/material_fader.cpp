/*
 * Start either writes the end colour straight away or hands over to a coroutine that lerps towards
 * it. The coroutine shows opaque white for its first frame, then adds the frame time once per
 * resume until it passes one second.
 */
#include "frontend/material_fader.h"

#include "engine/core/time.h"
#include "engine/math/color.h"

namespace game {
namespace {
constexpr engine::Color kClearWhite(1.0f, 1.0f, 1.0f, 0.0f);
}

void MaterialFader::Start() {
    if (instant) {
        targetRenderer->material()->setColor(kClearWhite);
        return;
    }
    StartCoroutine(MaterialFaderRoutine());
}

engine::Coroutine MaterialFader::MaterialFaderRoutine() {
    engine::Ref<MaterialFader> self(this);
    float elapsed = 0.0f;
    // The whole colour is replaced, so any tint becomes white.
    self->targetRenderer->material()->setColor(engine::Color::Lerp(engine::Color::white(), kClearWhite, elapsed));
    co_yield nullptr;
    for (;;) {
        elapsed += engine::Time::deltaTime();
        // The end colour is written outright because the last step can overshoot: 0.99 plus a 0.02
        // frame gives 1.01.
        if (elapsed > 1.0f) {
            self->targetRenderer->material()->setColor(kClearWhite);
            co_return;
        }
        self->targetRenderer->material()->setColor(engine::Color::Lerp(engine::Color::white(), kClearWhite, elapsed));
        co_yield nullptr;
    }
}

}  // namespace game
