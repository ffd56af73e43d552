/*
 * Stands in for a renderer by keeping a copy of the latest frame and counting frames, until Reset
 * clears both.
 */
#include "engine/render/headless_render.h"

namespace engine {

HeadlessRender& HeadlessRender::Instance() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* instance = new HeadlessRender();
    return *instance;
}

void HeadlessRender::DrawFrame(const RenderFrame& frame) {
    last_ = frame;
    ++count_;
}

void HeadlessRender::Reset() {
    last_ = RenderFrame{};
    count_ = 0;
    recording_ = false;
}

}  // namespace engine
