/*
 * Searches a recorded frame by object name and filters its draws. Results point into the frame's
 * own vectors, so they go stale once the frame is destroyed or those vectors change.
 */
#include "engine/render/render_backend.h"

namespace engine {

const DrawCall* RenderFrame::Find(std::string_view object) const {
    for (const DrawCall& d : draws)
        if (d.object == object) return &d;
    return nullptr;
}

// Keeps frame order and skips disabled renderers, which BuildFrame records too.
std::vector<const DrawCall*> RenderFrame::Drawn() const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : draws)
        if (d.enabled) out.push_back(&d);
    return out;
}

}  // namespace engine

namespace engine {

const CameraRecord* RenderFrame::FindCamera(std::string_view object) const {
    for (const CameraRecord& c : cameras)
        if (c.object == object) return &c;
    return nullptr;
}

const LightRecord* RenderFrame::FindLight(std::string_view object) const {
    for (const LightRecord& l : lights)
        if (l.object == object) return &l;
    return nullptr;
}

}  // namespace engine
