#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/platform/glyph_cache.h"
#include "engine/platform/mat4.h"
#include "engine/platform/primitive_geometry.h"
#include "engine/render/render_backend.h"

namespace engine {

class Texture2D;

// The desktop's drawing, in OpenGL 3.3 core: the world through the main camera when the
// render phase hands over its frame, then (after the frame's OnGUI) the canvas UI and the
// immediate-mode GUI on top. Needs a current GL context for everything but construction.
class GlRenderer : public RenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;

    // Compiles the shaders, builds the meshes and opens the fonts. False with a message when
    // drawing cannot work; a missing CJK font only leaves a warning in `warning`.
    bool Init(std::string& error, std::string& warning);
    // Whether the window's framebuffer has samples to smooth with.
    void SetMultisampled(bool on) { multisampled_ = on; }
    // The drawable's size in pixels, set before each frame.
    void SetViewport(int width, int height);

    void DrawFrame(const RenderFrame& frame) override;
    // The UI and the GUI over the world drawn this frame.
    void DrawOverlay();
    // The current frame as RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int count = 0;
    };
    struct TextureEntry {
        unsigned id = 0;
        int applyCount = -1;
    };
    // How a draw reads its texture.
    enum class TextureMode { None = 0, Rgba = 1, Glyphs = 2 };
    struct DrawState {
        Mat4 mvp, model;
        Color color = Color::white();
        TextureMode mode = TextureMode::None;
        unsigned texture = 0;
        float uvScale[2] = {1, 1}, uvOffset[2] = {0, 0};
        bool lit = false;
    };

    void Use(const DrawState& s);
    unsigned Texture(const Texture2D* texture);
    unsigned GlyphTexture();
    void DrawMesh(const Mesh& mesh, const DrawState& s);
    // Triangles built on the CPU (text, UI, particles): 6 vertices a quad.
    void DrawStream(const std::vector<PrimitiveGeometry::Vertex>& vertices, const DrawState& s);
    void ClearAndSky();
    void DrawWorld(const Mat4& viewProjection, const Vector3& eye, const Vector3& right, const Vector3& up);
    void DrawCanvas(const Mat4& screen);
    void DrawGui(const Mat4& screen);
    // A screen rectangle (pixels, y up) in one colour or with a texture's area.
    void FillRect(const Mat4& screen, const Rect& r, const Color& color, unsigned texture = 0,
                  const Rect& uv = Rect(0, 0, 1, 1));
    void DrawText(const Mat4& transform, const std::string& text, int pixelSize, FontStyle style, const Rect& box,
                  TextAnchor anchor, TextAlignment alignment, float lineSpacing, bool richText, const Color& color);

    unsigned program_ = 0;
    std::map<int, Mesh> meshes_;  // by PrimitiveMesh
    Mesh stream_;
    std::map<int, TextureEntry> textures_;  // by instance id
    unsigned glyphTexture_ = 0;
    int glyphVersion_ = 0;
    GlyphCache glyphs_;
    bool ready_ = false;
    int width_ = 1280, height_ = 720;
    static constexpr size_t kMaxLights = 8;
    std::vector<LightRecord> lights_;
    bool multisampled_ = false;
};

}  // namespace engine
