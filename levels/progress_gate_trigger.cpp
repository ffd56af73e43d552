#include "levels/progress_gate_trigger.h"

#include "common/log_lines.h"
#include "common/tags.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "levels/collectible_total.h"

namespace game {

void ProgressGateTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (targetName.empty()) return;
    if (other->gameObject().tag() != PlayerTag) return;
    if (!renderers.empty()) {
        passed = true;
        // Every renderer is visited, so a missing one is reported even after a hidden one.
        for (const auto& r : renderers)
            if (!r->enabled()) passed = false;
    }
    if (required > 0) {
        passed = CollectibleTotal() >= required;
        if (!passed) return;
    } else if (!passed) {
        return;
    }
    engine::Debug::Log(std::string(GateTriggerLogPrefix) + targetName);
}

}  // namespace game
