#pragma once
#include <string>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/render/render_texture.h"

namespace engine {

class Camera;

// A behaviour on a camera's object that works on the camera's image after the scene is
// drawn, on every frame the camera renders. Effects on one camera run in component order,
// each taking the previous one's result; an effect that writes nothing into the
// destination leaves an empty image.
class ImageEffect : public MonoBehaviour {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    // Runs the camera's enabled effects on its image for this frame; returns the registered
    // type names of the effects that ran and fills `passes` with how the final image was made.
    static std::vector<std::string> RunChain(Camera& camera, std::vector<std::string>& passes);

    ~ImageEffect() override;

protected:
    // In the render system's list while enabled on an active object in the world. A subclass
    // that overrides this calls it too.
    void OnWorldStateChanged() override;

private:
    bool listed_ = false;
};

}  // namespace engine
