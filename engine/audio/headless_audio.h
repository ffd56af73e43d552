#pragma once
#include <cstddef>
#include <deque>

#include "engine/audio/audio_backend.h"

namespace engine {

// The back end without a device: while recording is on (a fresh run turns it off) it keeps
// the latest kRecordWindow requests, for tests.
class HeadlessAudio : public AudioBackend {
public:
    static constexpr size_t kRecordWindow = 4096;

    static HeadlessAudio& Instance();
    static const std::deque<AudioEvent>& Records() { return Instance().records_; }
    static void Clear() { Instance().records_.clear(); }
    static void SetRecording(bool on) { Instance().recording_ = on; }

    bool wantsEvents() const override { return recording_; }
    void Play(const AudioEvent& event) override { Keep(event); }
    void Stop(const AudioEvent& event) override { Keep(event); }
    void Pause(const AudioEvent& event) override { Keep(event); }
    void UnPause(const AudioEvent& event) override { Keep(event); }
    void Reset() override {
        records_.clear();
        recording_ = false;
    }

private:
    HeadlessAudio() = default;
    void Keep(const AudioEvent& event) {
        if (!recording_) return;
        if (records_.size() >= kRecordWindow) records_.pop_front();
        records_.push_back(event);
    }
    std::deque<AudioEvent> records_;
    bool recording_ = false;
};

}  // namespace engine
