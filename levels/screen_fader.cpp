#include "levels/screen_fader.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "levels/loading_overlay.h"

namespace game {

void ScreenFader::Awake() {
    instance = this;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

engine::Coroutine ScreenFader::FadeInRoutine() { return Fade(engine::Ref<ScreenFader>(this), true); }
engine::Coroutine ScreenFader::FadeOutRoutine() { return Fade(engine::Ref<ScreenFader>(this), false); }

engine::Coroutine ScreenFader::Fade(engine::Ref<ScreenFader> self, bool fromBlack) {
    if (self->busy) co_return;
    engine::Debug::Log(fromBlack ? "Screen fader: fading from black" : "Screen fader: fading to black");
    const float target = fromBlack ? 0.0f : 1.0f;
    self->busy = true;
    (fromBlack ? self->fadeInStarted : self->fadeOutStarted).Invoke();
    // Read after the event, so a listener may move the starting point.
    const float startAlpha = self->canvasGroup->alpha();
    // Nothing to fade: finished at once, so the fader is free for the fade somebody asks next
    // (a fall's fade to black right after a clear level's fade in).
    if (startAlpha == target) {
        (fromBlack ? self->fadeInFinished : self->fadeOutFinished).Invoke();
        self->busy = false;
        co_return;
    }
    float t = 0.0f;
    self->canvasGroup->setAlpha(engine::Mathf::Lerp(startAlpha, target, t));
    co_yield nullptr;
    for (;;) {
        t += engine::Time::deltaTime() / self->duration;
        // Written so that a NaN step (duration 0 while paused) also ends the fade.
        if (!(t < 1.0f)) {
            self->canvasGroup->setAlpha(target);
            (fromBlack ? self->fadeInFinished : self->fadeOutFinished).Invoke();
            self->busy = false;
            co_return;
        }
        self->canvasGroup->setAlpha(engine::Mathf::Lerp(startAlpha, target, t));
        co_yield nullptr;
    }
}

void ScreenFader::FadeFromBlack() { StartCoroutine("FadeInRoutine"); }
void ScreenFader::StartFadeIn() { StartCoroutine("FadeInRoutine"); }
void ScreenFader::FadeToBlack() { StartCoroutine("FadeOutRoutine"); }

void ScreenFader::ShowLoading() { LoadingOverlay::instance->Show(); }
void ScreenFader::HideLoading() { LoadingOverlay::instance->Hide(); }

}  // namespace game
