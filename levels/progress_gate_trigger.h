#pragma once
#include <string>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/render/renderer.h"

namespace engine {
class Collider;
}

namespace game {

// Writes its target name to the log when player one enters and its test passes: every listed
// renderer enabled, or, when required is above 0, a total of at least required instead. With no
// renderers and required 0 the last result stands, so by default it never passes.
class ProgressGateTrigger : public engine::MonoBehaviour {
public:
    std::string targetName;  // empty: the trigger does nothing
    bool passed = false;     // kept between entries
    std::vector<engine::Ref<engine::Renderer>> renderers;
    int required = 0;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
