/*
 * Handles a collectible from contact to removal. OnTriggerEnter counts it in PlayerPrefs, enables
 * CollectibleFlyAway on the item and plays an effect and a random sound. Update takes that
 * component's enabled state as the sign that the pickup has begun, and then counts down to
 * destroying the item.
 */
#include "levels/collectible_pickup.h"

#include "common/object_names.h"
#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/storage/player_prefs.h"
#include "levels/collectible_fly_away.h"
#include "levels/collectible_total.h"

namespace game {

// Bounds are inclusive and tested in ascending order: 0.3 gives 1, 0.31 gives 2, and anything
// above 1.8 gives 7.
int CollectiblePickup::SoundForChoice(float choice) {
    for (int i = 0; i < 6; ++i)
        if (choice <= kSoundUpperBounds[i]) return i + 1;
    return 7;
}

void CollectiblePickup::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    const engine::GameObject& who = other->gameObject();
    if (who.tag() != PlayerTag && who.tag() != PlayerTwoTag) return;

    const int slot = CounterSlotForScene(engine::SceneManager::GetActiveScene().buildIndex);
    // In a scene without a counter slot only the count is skipped; the effect, sound and removal
    // still follow.
    if (slot >= 0) {
        const char* key = CollectibleCounterKeys.at(slot);
        // A counter at the top of the int range wraps rather than overflowing.
        engine::PlayerPrefs::SetInt(key, static_cast<int>(static_cast<unsigned>(engine::PlayerPrefs::GetInt(key, 0)) + 1u));
    }

    collectibleObject->GetComponent<CollectibleFlyAway>()->setEnabled(true);
    engine::Object::Destroy(collectibleObject->GetComponent(PickupRemovedComponentName));
    if (auto particles = effectObject->GetComponent<engine::ParticleSystem>()) particles->Play();

    soundChoice = engine::Random::Range(0.0f, kSoundUpperBounds.back());
    for (size_t i = 0; i < soundObjects.size(); ++i) soundObjects[i] = engine::GameObject::Find(PickupSoundNames[i]);
    // Sounds are numbered from 1 but stored from 0, hence the minus 1: a draw of 1.0 picks sound
    // 4, at index 3.
    soundObjects.at(SoundForChoice(soundChoice) - 1)->GetComponent<engine::AudioSource>()->Play();
}

void CollectiblePickup::Update() {
    if (!collectibleObject->GetComponent<CollectibleFlyAway>()->enabled()) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= destroyDelay) engine::Object::Destroy(collectibleObject);
}

}  // namespace game
