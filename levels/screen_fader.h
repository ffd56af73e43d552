#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/core/scene_event.h"
#include "engine/ui/canvas_group.h"

namespace game {

// The full-screen black layer that hides scene changes and respawns. One fade at a time:
// a request while a fade runs is dropped, not queued.
class ScreenFader : public engine::MonoBehaviour {
public:
    // The fader that awoke last; everyone reaches the fader through it.
    static inline engine::Ref<ScreenFader> instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float duration = 1.0f;
    bool busy = false;
    engine::SceneEvent fadeInStarted;
    engine::SceneEvent fadeInFinished;
    engine::SceneEvent fadeOutStarted;
    engine::SceneEvent fadeOutFinished;

    void Awake() override;

    // Routines towards alpha 0 (from black) and 1 (to black); the caller picks who runs them.
    engine::Coroutine FadeInRoutine();
    engine::Coroutine FadeOutRoutine();

    void FadeFromBlack();
    void StartFadeIn();
    void FadeToBlack();
    void ShowLoading();
    void HideLoading();

private:
    // Holds the fader by reference, so a routine run by another component outlives it safely.
    static engine::Coroutine Fade(engine::Ref<ScreenFader> self, bool fromBlack);
};

}  // namespace game
