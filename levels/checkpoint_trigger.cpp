#include "levels/checkpoint_trigger.h"

#include "common/tags.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "levels/respawn_positioner.h"

namespace game {

void CheckpointTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (reached) return;
    if (other->tag() != PlayerTag) return;
    reached = true;
    positioner->currentCheckpoint = this;
    behaviour->setEnabled(true);
    shownObject->SetActive(true);
    StartCoroutine("ColourRoutine");
}

engine::Coroutine CheckpointTrigger::ColourRoutine() {
    float t = 0.0f;
    // Ends without a last write once t reaches 1, so the marker stops just short of white.
    while (t < kColourRampTime) {
        markerRenderer->material()->setColor(engine::Color::Lerp(engine::Color::black(), engine::Color::white(), t / kColourRampTime));
        co_yield nullptr;
        t += engine::Time::deltaTime();
    }
}

}  // namespace game
