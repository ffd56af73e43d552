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

// One camera that rendered the frame, in rendering order (by depth).
struct CameraRecord {
    std::string object;
    float depth = 0;
    std::vector<std::string> effects;  // type names of the image effects that ran, in order
    std::vector<std::string> passes;   // how the final image was made ("camera", "copy", "material:<name>")
};

// One light of an active object, as the frame saw it.
struct LightRecord {
    std::string object;
    std::string type;  // "Directional", "Point" or "Spot"
    Color color = Color::white();
    float intensity = 1, range = 10, spotAngle = 30;
    bool enabled = false;  // lights only when enabled
    Vector3 position, forward;
};

struct RenderFrame {
    int frame = 0;
    std::string camera;  // the main camera's object, "" for none
    std::vector<DrawCall> draws;
    std::vector<CameraRecord> cameras;
    std::vector<LightRecord> lights;

    // The first record of that object, or null.
    const DrawCall* Find(std::string_view object) const;
    // The records that are actually drawn.
    std::vector<const DrawCall*> Drawn() const;
    const CameraRecord* FindCamera(std::string_view object) const;
    const LightRecord* FindLight(std::string_view object) const;
};

// Where frames go: headless recording, or the desktop window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False when nothing would look at the frame: the render system then builds none.
    virtual bool wantsFrames() const { return true; }
    virtual void DrawFrame(const RenderFrame& frame) = 0;
    virtual void Reset() {}
};

}  // namespace engine
