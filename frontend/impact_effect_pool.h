#pragma once
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

// Answers the impact message on the message-target object: shows one of six pre-made pairs
// of effects at the position, hides the pair half a second of game time later, and slows
// game time briefly (the hit-stop) unless the position's y is above 1000, which asks for no
// hit-stop and carries 2000 extra that comes off before placing. The hit-stop shares the
// time scale with pause: it only slows a running game (scale 1, or its own slow value) and
// only restores a scale that still reads its slow value.
class ImpactEffectPool : public engine::MonoBehaviour {
public:
    static constexpr int kPairs = 6;
    static constexpr float kNoHitStopAbove = 1000.0f;  // strictly above
    static constexpr float kNoHitStopLift = 2000.0f;
    static constexpr float kShownFor = 0.5f;  // game seconds

    float slowTimeScale = 0.3f;
    float hitStopLength = 0.25f;  // real seconds
    std::vector<engine::Ref<engine::GameObject>> firstEffects;
    std::vector<engine::Ref<engine::GameObject>> secondEffects;
    int nextIndex = 0;
    bool skipHitStop = false;
    engine::Ref<engine::Transform> firstParent;
    engine::Ref<engine::GameObject> firstEffectPrefab;
    engine::Ref<engine::Transform> secondParent;
    engine::Ref<engine::GameObject> secondEffectPrefab;

    void Awake() override;
    void OnDestroy() override;

    void Spawn(engine::Vector3 position);

    // Started and stopped by name, so that each hit-stop spawn cancels the one before.
    engine::Coroutine HitStopRoutine();

private:
    engine::Coroutine ImpactHideRoutine(int pairIndex);
};

}  // namespace game
