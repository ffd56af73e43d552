/*
 * Describes the audio components to the type registry by name and registers a loader for audio
 * clips. CloneTree copies a component through its registered fields, so state that has no property
 * here does not reach an instantiated copy. The operation names are the ones that SendMessage
 * looks up.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/data/asset_database.h"

namespace engine {

void RegisterAudioComponents(TypeRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Base("Behaviour")
        .Property("clip", &AudioSource::clip, &AudioSource::setClip)
        .Property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake)
        .Property("mute", &AudioSource::mute, &AudioSource::setMute)
        .Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend)
        .Property("ignoreListenerPause", &AudioSource::ignoreListenerPause, &AudioSource::setIgnoreListenerPause)
        // Scene events (a button's click) may play and stop sources.
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
    // Has no properties of its own; the enabled flag still reaches a copy through
    // CopyBehaviourState.
    registry.Add<AudioListener>("AudioListener").Base("Behaviour");
    // Builds the clip from its JSON definition alone; the other two arguments are not used.
    AssetDatabase::RegisterKind("AudioClip", [](const std::string&, const Json& def, AssetResolver&) {
        return AudioClip::FromDefinition(def);
    });
}

}  // namespace engine
