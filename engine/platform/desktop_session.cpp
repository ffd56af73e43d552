/*
 * Runs the game in a window: Open builds the window and back ends, Run plays the frames,
 * WriteOutputs saves what the run leaves behind, and Close undoes Open. The engine's global
 * systems hold plain pointers to the display, renderer and sound objects owned here, so Close
 * unhooks each one before destroying it. The input source goes the other way: the input system
 * owns it and the session keeps a plain pointer. WriteOutputs has to come before Close, which
 * drops that pointer.
 */
#include "engine/platform/desktop_session.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/audio/audio_system.h"
#include "engine/core/output_file.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/gui/gui_recorder.h"
#include "engine/input/input_system.h"
#include "engine/platform/desktop_display.h"
#include "engine/platform/desktop_input.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/png_file.h"
#include "engine/platform/sdl_audio.h"
#include "engine/render/render_system.h"

namespace engine {

DesktopSession::DesktopSession() = default;
// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
DesktopSession::~DesktopSession() { Close(); }

DesktopSession::Opened DesktopSession::Open(const Options& options, std::string& why) {
    Close();
    options_ = options;
    if (!DesktopWindow::DisplayPresent()) {
        why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return Opened::NoWindow;
    }
    // The screenshot's file is tried now, so that a path that cannot be written stops the run
    // before it is played rather than after.
    if (!options.screenshot.empty()) {
        OutputFile probe;
        std::string reason;
        if (!probe.Open(options.screenshot, reason) || !probe.Close(reason)) {
            why = options.screenshot + ": cannot write the PNG file (" + reason + ")";
            return Opened::BadFile;
        }
    }
    // Held locally until the window and renderer work, so an earlier return destroys it without
    // the input system ever having seen it.
    auto input = std::make_unique<DesktopInput>();
    if (!input->Open(options.bindings, options.record, why)) return Opened::BadFile;

    window_ = std::make_unique<DesktopWindow>();
    if (!window_->Open(options.title, options.width, options.height, why)) {
        Close();
        return Opened::NoWindow;
    }
    // Init needs the GL context that the window's Open has just made.
    renderer_ = std::make_unique<GlRenderer>();
    std::string warning;
    if (!renderer_->Init(why, warning)) {
        Close();
        return Opened::NoWindow;
    }
    if (!warning.empty()) warnings_.push_back(warning);
    renderer_->SetMultisampled(window_->multisampled());
    display_ = std::make_unique<DesktopDisplay>(window_->handle(), Resolution{options.width, options.height, 60},
                                                window_->multisampled());
    Screen::SetBackend(display_.get());
    RenderSystem::Instance().SetBackend(renderer_.get());
    // The window draws the GUI's draw calls from the recorder.
    guiWasRecording_ = GuiRecorder::recording();
    GuiRecorder::SetRecording(true);
    // The plain pointer is taken before the move empties the unique_ptr.
    input_ = input.get();
    InputSystem::AddSource(std::move(input));

    if (options.audio) {
        audio_ = std::make_unique<SdlAudio>();
        std::string audioError;
        if (audio_->Open(audioError)) AudioSystem::Instance().SetBackend(audio_.get());
        else {
            warnings_.push_back("no sound: " + audioError);
            audio_.reset();
        }
    }
    open_ = true;
    return Opened::Yes;
}

bool DesktopSession::PumpEvents(double nextRealtime) {
    SDL_Event e;
    bool open = true;
    // Bounded: a flood of events waits for the next frame.
    for (int i = 0; i < 4096 && SDL_PollEvent(&e); ++i) {
        // A close request does not stop the loop, so input events queued behind it still reach the
        // input source.
        if (e.type == SDL_QUIT) open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        else if (input_) {
            int w = 1, h = 1;
            // Window coordinates, as Handle expects; on a high-density screen they differ from the
            // drawable's pixels.
            SDL_GetWindowSize(window_->handle(), &w, &h);
            input_->Handle(e, w, h);
        }
    }
    (void)nextRealtime;
    return open;
}

void DesktopSession::Run(const volatile std::sig_atomic_t* interrupted) {
    auto& runtime = Runtime::Get();
    using Clock = std::chrono::steady_clock;
    double step = options_.firstStep;
    auto frameStart = Clock::now();
    // A negative limit means none; a limit of 3 plays frames 0, 1 and 2.
    for (long long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        // Checked between frames only, so with a limit of 1 second a frame that starts at 0.99 is
        // still played in full.
        if (options_.seconds >= 0 && runtime.clock().realtime >= options_.seconds) break;
        if (!PumpEvents(runtime.clock().realtime + step)) break;
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        renderer_->SetViewport(w, h);
        SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
        if (input_) input_->BeginFrame(runtime.clock().realtime, step);
        runtime.Step(step);
        renderer_->DrawOverlay();
        // Kept from every frame, since the run may end at any one (close button, quit).
        if (!options_.screenshot.empty()) lastFrame_ = renderer_->ReadPixels(lastWidth_, lastHeight_);
        // Comes after the pixels are read, since a swap leaves the back buffer's contents
        // undefined.
        window_->Present();
        if (Application::quitRequested() || (interrupted && *interrupted)) break;
        // The wall clock decides the next step, capped so a stall does not leap the game ahead.
        auto now = Clock::now();
        // Measured from one frame's start to the next, so waiting in Present counts. With maxStep
        // at 0.1, a 20 ms frame gives 0.02 and a 2.5 s stall gives 0.1; the lower bound keeps the
        // step above zero.
        step = std::clamp(std::chrono::duration<double>(now - frameStart).count(), 1e-4, options_.maxStep);
        frameStart = now;
    }
}

int DesktopSession::WriteOutputs() {
    int status = 0;
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!PngFile::Write(options_.screenshot, lastWidth_, lastHeight_, lastFrame_, error)) {
            std::cerr << "game: " << error << "\n";
            status = 1;
        }
    }
    // Reached even when the screenshot failed, so one bad file does not cost the other.
    if (input_) {
        std::string error;
        if (!input_->FinishRecording(error)) {
            std::cerr << "game: " << error << "\n";
            status = 1;
        }
    }
    return status;
}

// Each part is undone only if it is there, so this also works after an Open that stopped halfway,
// and when called twice.
void DesktopSession::Close() {
    if (input_) {
        InputSystem::RemoveSource(input_);
        input_ = nullptr;
    }
    if (audio_) {
        AudioSystem::Instance().SetBackend(nullptr);
        audio_.reset();
    }
    if (renderer_) {
        RenderSystem::Instance().SetBackend(nullptr);
        renderer_.reset();
    }
    // The display also marks that the GUI recorder's earlier setting was saved, as Open does both
    // together.
    if (display_) {
        Screen::SetBackend(nullptr);
        display_.reset();
        GuiRecorder::SetRecording(guiWasRecording_);
    }
    // Goes after the renderer, whose GL objects need the window's context while they are released.
    window_.reset();
    open_ = false;
}

}  // namespace engine
