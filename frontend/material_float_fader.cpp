/*
 * Each fade call starts its own coroutine, which writes the visibility float once per frame until
 * its elapsed time reaches one. The fade out then deactivates the renderer's object, while the
 * fade in only writes the float and leaves the object's active state alone.
 */
#include "frontend/material_float_fader.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

void MaterialFloatFader::FadeOut(engine::Ref<engine::Renderer> renderer) {
    StartCoroutine(MaterialFloatFadeOutRoutine(renderer));
}

void MaterialFloatFader::FadeIn(engine::Ref<engine::Renderer> renderer) {
    StartCoroutine(MaterialFloatFadeInRoutine(renderer));
}

// The step multiplies the already scaled frame time by the time scale again: a hit-stop
// slows these fades more than the rest of the game.
engine::Coroutine MaterialFloatFader::MaterialFloatFadeOutRoutine(engine::Ref<engine::Renderer> renderer) {
    float elapsed = 0.0f;
    renderer->material()->SetFloat(VisibilityProperty, 1.0f - elapsed);
    co_yield nullptr;
    for (;;) {
        // At time scale 0.5 a real second adds 0.5 * 0.5 = 0.25, so the fade lasts four real
        // seconds; at 0 it stands still.
        elapsed += engine::Time::deltaTime() * engine::Time::timeScale();
        if (elapsed >= 1.0f) {
            renderer->material()->SetFloat(VisibilityProperty, 0.0f);
            renderer->gameObject().SetActive(false);
            co_return;
        }
        renderer->material()->SetFloat(VisibilityProperty, 1.0f - elapsed);
        co_yield nullptr;
    }
}

// The renderer is taken by value so that the coroutine frame keeps its own Ref after FadeIn has
// returned.
engine::Coroutine MaterialFloatFader::MaterialFloatFadeInRoutine(engine::Ref<engine::Renderer> renderer) {
    float elapsed = 0.0f;
    renderer->material()->SetFloat(VisibilityProperty, elapsed);
    co_yield nullptr;
    for (;;) {
        elapsed += engine::Time::deltaTime() * engine::Time::timeScale();
        if (elapsed >= 1.0f) {
            renderer->material()->SetFloat(VisibilityProperty, 1.0f);
            co_return;
        }
        renderer->material()->SetFloat(VisibilityProperty, elapsed);
        co_yield nullptr;
    }
}

}  // namespace game
