#pragma once
#include "engine/core/mono_behaviour.h"
#include "engine/render/renderer.h"

namespace game {

// The material float that the visibility fades drive: 1 shown, 0 hidden. The level
// shaders read the same name.
inline constexpr const char* VisibilityProperty = "_Visibility";

// On the message-target object: fades renderers in (ObjectRevealed) and out (RendererNotice)
// over one second, slowed twice by the time scale.
class MaterialFloatFader : public engine::MonoBehaviour {
public:
    void FadeOut(engine::Ref<engine::Renderer> renderer);
    void FadeIn(engine::Ref<engine::Renderer> renderer);

    static engine::Coroutine MaterialFloatFadeOutRoutine(engine::Ref<engine::Renderer> renderer);
    static engine::Coroutine MaterialFloatFadeInRoutine(engine::Ref<engine::Renderer> renderer);
};

}  // namespace game
