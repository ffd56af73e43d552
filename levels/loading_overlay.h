#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/ui/canvas_group.h"

namespace game {

// A full-screen layer shown or hidden at once that outlives scene loads. The first one
// that awakes stays for the whole run; later ones remove themselves.
class LoadingOverlay : public engine::MonoBehaviour {
public:
    static inline engine::Ref<LoadingOverlay> instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    void ClaimInstance();
    void Show();
    void Hide();
};

}  // namespace game
