#pragma once
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// A collectible: either player entering it adds 1 to the level's counter, plays the effect and
// one of seven sounds, and sets the item's collect behaviour going; the item goes 0.7 s later.
// It keeps no collected flag of its own, so every entry that reaches it counts again.
class CollectiblePickup : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> collectibleObject;  // carries the collect behaviour
    engine::Ref<engine::GameObject> effectObject;
    std::array<engine::Ref<engine::GameObject>, 7> soundObjects;  // found by name at each pickup
    float soundChoice = 0.0f;
    float destroyDelay = 0.7f;
    float elapsed = 0.0f;
    std::array<int, 8> perLevelCounts{};  // read by LevelCollectibleTally, never changed here

    // Each sound takes the draws up to and including its upper bound; the draw runs from 0 to the
    // last bound, so sounds 1 to 6 come 15 % of the time each and sound 7 10 %.
    static constexpr std::array<float, 7> kSoundUpperBounds = {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.0f};

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;

    // Which of the seven sounds (1 to 7) a draw picks.
    static int SoundForChoice(float choice);
};

}  // namespace game
