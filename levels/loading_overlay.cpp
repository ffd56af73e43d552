/*
 * Keeps one overlay across scene loads and switches it through its canvas group. The first to
 * awake claims the shared instance; later ones remove themselves.
 */
#include "levels/loading_overlay.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

void LoadingOverlay::Awake() {
    ClaimInstance();
    // Also in an overlay that has just asked for its own removal; harmless.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void LoadingOverlay::ClaimInstance() {
    if (!instance) {
        instance = this;
        engine::Object::DontDestroyOnLoad(&gameObject());
        return;
    }
    // An overlay that already holds the instance passes through unchanged.
    if (instance.get() != this) {
        engine::Debug::Log("Loading overlay: one is already there; removing '" + gameObject().name() + "'");
        engine::Object::Destroy(&gameObject());
    }
}

void LoadingOverlay::Show() {
    engine::Debug::Log("Loading overlay: shown");
    canvasGroup->setAlpha(1.0f);
    canvasGroup->setInteractable(true);
    canvasGroup->setBlocksRaycasts(true);
}

void LoadingOverlay::Hide() {
    engine::Debug::Log("Loading overlay: hidden");
    canvasGroup->setAlpha(0.0f);
    canvasGroup->setInteractable(false);
    // The object stays active at zero alpha, so without this the invisible overlay would still
    // catch pointer input.
    canvasGroup->setBlocksRaycasts(false);
}

}  // namespace game
