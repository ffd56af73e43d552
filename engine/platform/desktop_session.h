#pragma once
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DesktopDisplay;
class DesktopInput;
class DesktopWindow;
class GlRenderer;
class InputBindings;
class SdlAudio;

// A run in the desktop window: opens the window, puts the desktop back ends behind the
// engine's interfaces (display, drawing, sound, input), plays frames on the wall clock and
// puts the headless back ends back when it ends.
class DesktopSession {
public:
    struct Options {
        std::string title = "platformer";
        int width = 1280, height = 720;
        long long frames = -1;     // stop after this many frames (-1: until closed or quit)
        double seconds = -1;       // or after this much real time
        double firstStep = 1.0 / 60.0;
        double maxStep = 0.1;      // a longer pause (a dragged window) counts as this
        std::string screenshot;    // PNG of the last frame drawn, written at the end
        std::string record;        // the live input as an input script
        std::string bindings;      // scenes/input.json
        bool audio = true;
    };

    DesktopSession();
    ~DesktopSession();

    enum class Opened {
        Yes,
        NoWindow,  // no display or no GL: the caller may run headless
        BadFile,   // the bindings cannot be read, or the screenshot or recording cannot be written
    };
    // Opens the window and installs the back ends; otherwise the reason in `why` (naming the
    // file for BadFile), with every back end taken back out. Call before the first scene loads.
    Opened Open(const Options& options, std::string& why);
    // Plays until the window closes, the game quits, `interrupted` is set or a limit is
    // reached. The back ends stay in place (for the dump) until the session goes away.
    void Run(const volatile std::sig_atomic_t* interrupted);
    // After the run (and after the store is saved): writes the screenshot and ends the
    // recording. 0, or 1 when either cannot be written (reported on standard error).
    int WriteOutputs();
    // Non-fatal notes from Open (a missing CJK font, no audio device), for the log.
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    void Close();
    // False when the window was closed.
    bool PumpEvents(double nextRealtime);

    Options options_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<DesktopDisplay> display_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    DesktopInput* input_ = nullptr;  // owned by the input system
    std::vector<std::string> warnings_;
    std::vector<std::uint8_t> lastFrame_;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool guiWasRecording_ = false;
    bool open_ = false;
};

}  // namespace engine
