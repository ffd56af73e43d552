#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;

// Moves every live AudioSource on by the frame's real step, at the start of the
// frame, so that a sound played in frame N has played k real steps in frame N + k.
class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Instance();

    void PollInput(double realTime) override;
    // Sources that became active during the frame start playing on awake here.
    void Render() override;
    void OnComponentDestroyed(Component* component) override;
    void OnActiveChanged(GameObject* object) override;
    void Reset() override;

    AudioBackend& backend() { return *backend_; }
    // Null puts the headless recorder back.
    void SetBackend(AudioBackend* backend);
    int NextVoice() { return nextVoice_++; }

    void Add(AudioSource* source) { sources_.push_back(source); }
    void Remove(AudioSource* source);

private:
    AudioSystem();
    std::vector<AudioSource*> sources_;
    AudioBackend* backend_;
    int nextVoice_ = 1;
};

}  // namespace engine
