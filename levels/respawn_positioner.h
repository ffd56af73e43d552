#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"

namespace game {

class CheckpointTrigger;

// Puts both player characters back at the last checkpoint reached, or at player one's start
// position before any; answers the Respawn message. Only positions change.
class RespawnPositioner : public engine::MonoBehaviour {
public:
    engine::Vector3 startPosition;
    engine::Ref<CheckpointTrigger> currentCheckpoint;  // a destroyed one counts as none
    engine::Ref<engine::GameObject> firstObject;
    engine::Ref<engine::GameObject> secondObject;  // optional

    void Start() override;
    void Respawn();
    void SetCheckpoint(engine::Ref<CheckpointTrigger> checkpoint);
};

}  // namespace game
