/*
 * Appends a pass name, silently dropping it once kMaxPasses are recorded.
 */
#include "engine/render/render_texture.h"

namespace engine {

void RenderTexture::AddPass(std::string pass) {
    if (passes_.size() < kMaxPasses) passes_.push_back(std::move(pass));
}

}  // namespace engine
