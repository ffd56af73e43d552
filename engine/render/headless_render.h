#pragma once
#include "engine/render/render_backend.h"

namespace engine {

// Records what each frame would draw, for tests and headless runs.
class HeadlessRender : public RenderBackend {
public:
    static HeadlessRender& Instance();
    static const RenderFrame& LastFrame() { return Instance().last_; }
    static int FramesDrawn() { return Instance().count_; }

    void DrawFrame(const RenderFrame& frame) override;
    void Reset() override;

private:
    RenderFrame last_;
    int count_ = 0;
};

}  // namespace engine
