/*
 * Start records the fallback position, SetCheckpoint replaces the checkpoint, and Respawn chooses
 * between the two.
 */
#include "levels/respawn_positioner.h"

#include "levels/checkpoint_trigger.h"

namespace game {

void RespawnPositioner::Start() { startPosition = firstObject->transform().position(); }

void RespawnPositioner::Respawn() {
    const engine::Vector3 point = currentCheckpoint ? currentCheckpoint->spawnPoint->position() : startPosition;
    // Both characters get the same point. Either may be missing here, although Start needs
    // firstObject.
    if (firstObject) firstObject->transform().setPosition(point);
    if (secondObject) secondObject->transform().setPosition(point);
}

void RespawnPositioner::SetCheckpoint(engine::Ref<CheckpointTrigger> checkpoint) { currentCheckpoint = checkpoint; }

}  // namespace game
