#pragma once
#include <memory>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace game {

// Plays a sprite sheet: the material's main texture is cut once into frame textures (in reading
// order, top row first), and each update shows the frame the clock points at, so a slow frame
// skips pictures instead of slowing the animation. Frames stay until the animator goes away,
// also when a new sheet is cut.
class FlipbookAnimator : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Texture2D>> frames;
    int columns = 8;
    int rows = 8;
    int frameCount = 64;
    int framesPerSecond = 26;
    engine::Vector2 tiling{1.0f, 1.0f};
    engine::Vector2 scrollSpeed;
    float startTime = 0.0f;
    engine::Vector2 offset;

    void Start() override;
    void Update() override;
    // Cuts the current main texture into frames; a grid of no cells or a sheet that cannot be
    // read cuts none (and says so).
    void SliceFrames();

    // The frame the clock shows at `time`: -1 for a cell past the frames.
    int FrameAt(float time);

private:
    std::vector<std::unique_ptr<engine::Texture2D>> cut_;
};

}  // namespace game
