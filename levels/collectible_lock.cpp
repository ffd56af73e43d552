/*
 * Enables a target's collider and sets its material on each frame that finds the collectible total
 * at or above the threshold.
 */
#include "levels/collectible_lock.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "levels/collectible_total.h"

namespace game {

void CollectibleLock::Update() {
    total = CollectibleTotal();
    if (total < threshold) return;
    target->GetComponent<engine::Collider>()->setEnabled(true);
    target->GetComponent<engine::Renderer>()->setMaterial(material);
}

}  // namespace game
