/*
 * Entry and exit call Play and Stop on the audio source of soundObject, which is looked up anew
 * each time; colliders without PlayerTag are ignored.
 */
#include "levels/sound_zone_trigger.h"

#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace game {

void SoundZoneTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) soundObject->GetComponent<engine::AudioSource>()->Play();
}

void SoundZoneTrigger::OnTriggerExit(engine::Ref<engine::Collider> other) {
    if (other->tag() == PlayerTag) soundObject->GetComponent<engine::AudioSource>()->Stop();
}

}  // namespace game
