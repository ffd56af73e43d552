#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;

// Moves every live AudioSource on by the frame's real step, at the start of the frame, so
// that a sound played in frame N has played k real steps in frame N + k. It keeps the live
// sources in a list; a source that may have come to life or left (it entered the world, was
// enabled or disabled) is looked at again at the next step, or at once when its object
// switches. The frame walks the list only.
class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Instance();

    void PollInput(double realTime) override;
    // Sources that became active during the frame start playing on awake here.
    void Render() override;
    void OnActiveChanged(GameObject* object) override;
    void Reset() override;

    AudioBackend& backend() { return *backend_; }
    // Null puts the headless recorder back.
    void SetBackend(AudioBackend* backend);
    int NextVoice() { return nextVoice_++; }

    // --- the sources' side ---
    // Looks at the source again at the next step.
    void Add(AudioSource* source);
    // Forgets it (destroyed).
    void Remove(AudioSource* source);
    // The source came to life or left (its SyncActive saw it).
    void SetLive(AudioSource* source, bool live);
    size_t liveCount() const { return live_.size(); }

private:
    AudioSystem();
    // SyncActive for the pending sources (all, or only those of `object`).
    void LookAtPending(const GameObject* object);

    std::vector<AudioSource*> pending_;
    std::vector<AudioSource*> live_;
    std::vector<AudioSource*> pass_;
    AudioBackend* backend_;
    int nextVoice_ = 1;
};

}  // namespace engine
