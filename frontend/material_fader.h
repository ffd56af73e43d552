#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/render/renderer.h"

namespace game {

// Fades a renderer's material from opaque white to transparent white over one second
// of game time, or at once.
class MaterialFader : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Renderer> targetRenderer;
    bool instant = false;

    void Start() override;
    engine::Coroutine MaterialFaderRoutine();
};

}  // namespace game
