#pragma once
#include <string>
#include <vector>

namespace engine {

// The image a camera renders, handed along the camera's image effects. Headless runs
// keep no pixels, only the passes that made the image, for tests and the dump.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // What produced the image, first to last: "camera", then "copy" or "material:<name>"
    // for each blit into it.
    const std::vector<std::string>& passes() const { return passes_; }
    void AddPass(std::string pass);
    void CopyPassesFrom(const RenderTexture& source) { passes_ = source.passes_; }

private:
    // Enough for any chain of effects; a runaway effect cannot grow it without end.
    static constexpr size_t kMaxPasses = 64;
    int width_, height_;
    std::vector<std::string> passes_;
};

}  // namespace engine
