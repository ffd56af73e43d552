#pragma once
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/platform/audio_mixer.h"

namespace engine {

// The desktop's sound: the engine's audio calls go to an AudioMixer that SDL's audio device
// pulls from on its own thread.
class SdlAudio : public AudioBackend {
public:
    SdlAudio() = default;
    ~SdlAudio() override;

    // False with SDL's reason when there is no audio device.
    bool Open(std::string& error);

    void Play(const AudioEvent& event) override;
    void Stop(const AudioEvent& event) override;
    void Pause(const AudioEvent& event) override;
    void UnPause(const AudioEvent& event) override;
    void SetVolume(int sourceId, float volume) override;
    void SetPitch(int sourceId, float pitch) override;
    void SetListener(float volume, bool paused) override;
    void Reset() override;

private:
    static void Callback(void* self, unsigned char* stream, int bytes);
    template <class F> void Locked(F&& f);

    unsigned device_ = 0;  // SDL_AudioDeviceID
    AudioMixer mixer_;
};

}  // namespace engine
