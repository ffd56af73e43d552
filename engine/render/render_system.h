#pragma once
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"

namespace engine {

// Rendering's part in the frame: steps particles, then hands the frame's draw
// list to the back end (headless unless the window installs its own).
class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Instance();

    void SetBackend(RenderBackend* backend);
    RenderBackend& backend() const { return *backend_; }
    // What the world would draw now, without stepping anything.
    static RenderFrame BuildFrame();

    void Render() override;
    void OnActiveChanged(GameObject* object) override;
    void Reset() override;

private:
    RenderSystem();
    RenderBackend* backend_;
};

}  // namespace engine
