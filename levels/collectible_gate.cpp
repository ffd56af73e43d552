/*
 * Switches a collider on or off each frame by comparing the collectible total with a required
 * count; Start fills in references left unset.
 */
#include "levels/collectible_gate.h"

#include "engine/core/game_object.h"
#include "levels/collectible_total.h"

namespace game {

void CollectibleGate::Start() {
    if (!collider) collider = GetComponent<engine::Collider>();
    if (!renderer) renderer = GetComponent<engine::Renderer>();
}

void CollectibleGate::Update() {
    if (CollectibleTotal() > required) {
        // Without a material the renderer keeps its current one and only the collider changes.
        if (material) renderer->setMaterial(material);
        collider->setEnabled(true);
    } else {
        collider->setEnabled(false);
    }
}

}  // namespace game
