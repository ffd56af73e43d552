#pragma once
#include "engine/render/render_backend.h"

namespace engine {

// Records what the last frame would draw, for tests, while recording is on (a fresh run
// turns it off): without a reader no frame is built.
class HeadlessRender : public RenderBackend {
public:
    static HeadlessRender& Instance();
    static const RenderFrame& LastFrame() { return Instance().last_; }
    // Frames recorded since the fresh run.
    static int FramesDrawn() { return Instance().count_; }
    static void SetRecording(bool on) { Instance().recording_ = on; }

    bool wantsFrames() const override { return recording_; }
    void DrawFrame(const RenderFrame& frame) override;
    void Reset() override;

private:
    RenderFrame last_;
    int count_ = 0;
    bool recording_ = false;
};

}  // namespace engine
