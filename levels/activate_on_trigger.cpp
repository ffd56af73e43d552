/*
 * Activates the assigned object for colliders tagged PlayerTag; later entries just repeat the same
 * call.
 */
#include "levels/activate_on_trigger.h"

#include "common/tags.h"
#include "engine/physics/collider.h"

namespace game {

void ActivateOnTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) activatedObject->SetActive(true);
}

}  // namespace game
