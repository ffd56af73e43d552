#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The back end without a device: keeps every request, for tests and the state of a run.
class HeadlessAudio : public AudioBackend {
public:
    static HeadlessAudio& Instance();
    static const std::vector<AudioEvent>& Records() { return Instance().records_; }
    static void Clear() { Instance().records_.clear(); }

    void Play(const AudioEvent& event) override { records_.push_back(event); }
    void Stop(const AudioEvent& event) override { records_.push_back(event); }
    void Pause(const AudioEvent& event) override { records_.push_back(event); }
    void UnPause(const AudioEvent& event) override { records_.push_back(event); }
    void Reset() override { records_.clear(); }

private:
    HeadlessAudio() = default;
    std::vector<AudioEvent> records_;
};

}  // namespace engine
