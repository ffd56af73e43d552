#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/bounds.h"

namespace engine {

// One renderer of an active object, as a frame saw it.
struct DrawCall {
    std::string object;                  // the GameObject's name
    std::string renderer;                // registered type name (MeshRenderer...)
    std::string mesh;                    // mesh kind, or "text" for a text mesh
    std::string material;                // name of the first material ("" for none)
    std::vector<std::string> materials;  // every material's name, in slot order
    Color color = Color::white();        // the first material's colour
    bool enabled = false;                // drawn only when enabled
    std::string text;                    // a text mesh's text
    Vector3 position;
    Bounds bounds;
};

struct RenderFrame {
    int frame = 0;
    std::string camera;  // the main camera's object, "" for none
    std::vector<DrawCall> draws;

    // The first record of that object, or null.
    const DrawCall* Find(std::string_view object) const;
    // The records that are actually drawn.
    std::vector<const DrawCall*> Drawn() const;
};

// Where frames go: headless recording, or the desktop window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void DrawFrame(const RenderFrame& frame) = 0;
    virtual void Reset() {}
};

}  // namespace engine
