/*
 * Sets the platform as parent on entry and clears it on exit; both apply the same tag test, so
 * interact colliders keep their parent throughout.
 */
#include "levels/platform_parent.h"

#include "common/tags.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace game {

void PlatformParent::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) other->transform().setParent(&transform());
}

void PlatformParent::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() != InteractTag) other->transform().setParent(nullptr);
}

}  // namespace game
