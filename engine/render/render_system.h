#pragma once
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_ordered_list.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class ImageEffect;
class Light;
class ParticleSystem;
class Renderer;

// Rendering's part in the frame: steps particles, then hands the frame's draw list to the
// back end (headless unless the window installs its own), if the back end wants one. It
// keeps the lists of what it serves, each member taking or leaving its place as it comes
// and goes: the renderers, lights and particle systems of active objects in the world, and
// the enabled cameras there.
class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Instance();

    void SetBackend(RenderBackend* backend);
    RenderBackend& backend() const { return *backend_; }
    // What the world would draw now, without stepping anything.
    static RenderFrame BuildFrame();

    void Render() override;
    void Reset() override;

    // Members, in scene order for renderers and cameras.
    const std::vector<Renderer*>& renderers() const { return renderers_.items(); }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<Camera*>& cameras() const { return cameras_.items(); }
    const std::vector<Light*>& lights() const { return lights_.items(); }
    const std::vector<ImageEffect*>& imageEffects() const { return effects_.items(); }
    // The first listed camera on an object tagged MainCamera; looked up again only when the
    // cameras or some object's tag changed.
    Camera* mainCamera();

    // --- the members' side ---
    void SetListed(Renderer* renderer, bool listed);
    void SetListed(ParticleSystem* system, bool listed);
    void SetListed(Camera* camera, bool listed);
    void SetListed(Light* light, bool listed);
    void SetListed(ImageEffect* effect, bool listed);
    // A member going away outside the world's teardown.
    void Forget(Renderer* renderer);
    void Forget(ParticleSystem* system);
    void Forget(Camera* camera);
    void Forget(Light* light);
    void Forget(ImageEffect* effect);

private:
    RenderSystem();
    RenderBackend* backend_;
    SceneOrderedList<Renderer> renderers_;
    std::vector<ParticleSystem*> particles_;
    SceneOrderedList<Camera> cameras_;
    SceneOrderedList<Light> lights_;
    SceneOrderedList<ImageEffect> effects_;
    Camera* main_ = nullptr;
    unsigned long long mainCameraChanges_ = ~0ull, mainTagChanges_ = ~0ull;
};

}  // namespace engine
