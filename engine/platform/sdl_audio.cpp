#include "engine/platform/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/data/asset_database.h"

namespace engine {

SdlAudio::~SdlAudio() {
    // The device must close before the mixer member is destroyed, since its callback uses the
    // mixer, and before the subsystem is shut down.
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints each device it fails to open on standard error; without a sound card that is a
// screenful before SDL reports one error. Its messages go nowhere; SDL's error still names the
// cause. SDL loads the same library, so the handler set here is the one it meets.
void QuietAlsa() {
    static const bool done = [] {
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (auto set = reinterpret_cast<int (*)(Handler)>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&Silent);
            // Kept loaded: the handler must outlive every ALSA call SDL makes.
        }
        return true;
    }();
    (void)done;
}

}  // namespace

bool SdlAudio::Open(std::string& error) {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_ = AudioMixer(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Callback(void* self, unsigned char* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // A frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames. The buffer
    // was zeroed first because SDL does not do it, and zero bytes are silence in float format.
    static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

template <class F> void SdlAudio::Locked(F&& f) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    f();
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Play(const AudioEvent& event) {
    float length = 0;
    // Looked up before locking to keep the audio thread's wait short. A clip that is not found
    // passes length 0.
    if (auto* clip = AssetDatabase::Instance().Get<AudioClip>(event.clip)) length = clip->length();
    Locked([&] { mixer_.Play(event, length); });
}
void SdlAudio::Stop(const AudioEvent& event) { Locked([&] { mixer_.Stop(event.sourceId); }); }
void SdlAudio::Pause(const AudioEvent& event) { Locked([&] { mixer_.Pause(event.sourceId); }); }
void SdlAudio::UnPause(const AudioEvent& event) { Locked([&] { mixer_.UnPause(event.sourceId); }); }
void SdlAudio::SetVolume(int sourceId, float volume) { Locked([&] { mixer_.SetVolume(sourceId, volume); }); }
void SdlAudio::SetPitch(int sourceId, float pitch) { Locked([&] { mixer_.SetPitch(sourceId, pitch); }); }
void SdlAudio::SetListener(float volume, bool paused) { Locked([&] { mixer_.SetListener(volume, paused); }); }
void SdlAudio::Reset() { Locked([&] { mixer_.Clear(); }); }

}  // namespace engine
