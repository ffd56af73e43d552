/*
 * Draws the engine's render frames and its overlay with OpenGL 3.3. Init builds one shader
 * program, a static mesh per primitive kind and one streaming buffer for quads. DrawFrame gathers
 * the lights, clears, and draws the world through the main camera; DrawOverlay, called afterwards,
 * puts canvases and then GUI calls on top in screen pixels. Geometry reaches GL through DrawMesh
 * or DrawStream, which pass a DrawState to Use to set the uniforms. Textures are uploaded on first
 * use and cached, so the same GL context must stay current throughout.
 */
#include "engine/platform/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/data/asset_database.h"
#include "engine/gui/gui_recorder.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// uMvp places the vertex on screen, while uModel gives the world-space normal and position used
// for lighting. Texture coordinates are scaled before they are offset: a scale of 2 and an offset
// of 0.5 turn u = 0.25 into 1.0.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vUv = aUv * uUvScale + uUvOffset;
}
)";

// Mode 2 takes only coverage from the texture's red channel, which is where GlyphTexture puts it,
// and leaves the colour to uColor. Point and spot lights fade with the square of the remaining
// range: at distance 5 with range 10, r is 0.5 and reach 0.25. Outside its cone a spot adds
// nothing. The sum is capped at 1, so light never brightens a surface beyond its own colour. The
// discard keeps fully transparent pixels from writing depth. kMaxLights here must agree with the
// C++ constant that Use clamps to.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform int uMode;          // 0 colour, 1 texture, 2 glyph coverage
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uAmbient;
// The scene's lights: kind 0 directional, 1 point, 2 spot.
const int kMaxLights = 8;
uniform int uLightCount;
uniform int uLightKind[kMaxLights];
uniform vec3 uLightPosition[kMaxLights];
uniform vec3 uLightForward[kMaxLights];
uniform vec3 uLightColor[kMaxLights];   // colour times intensity
uniform float uLightRange[kMaxLights];
uniform float uLightCosHalfAngle[kMaxLights];
out vec4 fragColor;
void main() {
    vec4 c = uColor;
    if (uMode == 1) c *= texture(uTexture, vUv);
    else if (uMode == 2) c.a *= texture(uTexture, vUv).r;
    if (uLit) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 towards;
            float reach = 1.0;
            if (uLightKind[i] == 0) {
                towards = -uLightForward[i];
            } else {
                vec3 d = uLightPosition[i] - vWorld;
                float dist = length(d);
                towards = d / max(dist, 1e-4);
                float r = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
                reach = r * r;
                if (uLightKind[i] == 2 && dot(-towards, uLightForward[i]) < uLightCosHalfAngle[i]) reach = 0.0;
            }
            light += uLightColor[i] * max(dot(n, towards), 0.0) * reach;
        }
        c.rgb *= min(light, vec3(1.0));
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Returns 0 on failure, which GL never uses as a shader name, and puts the driver's log in
// `error`, cut to 1023 characters by the buffer.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

using Vertex = PrimitiveGeometry::Vertex;

// Describes Vertex to the bound vertex array, at the locations the vertex shader declares. The
// vertex array and its GL_ARRAY_BUFFER must both be bound first, because glVertexAttribPointer
// records the buffer bound at that moment.
void Attributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

void PushQuad(std::vector<Vertex>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u0, float v0, float u1,
              float v1) {
    // a bottom-left, b bottom-right, c top-right, d top-left
    Vertex va{{a.x, a.y, a.z}, {0, 0, -1}, {u0, v0}}, vb{{b.x, b.y, b.z}, {0, 0, -1}, {u1, v0}},
        vc{{c.x, c.y, c.z}, {0, 0, -1}, {u1, v1}}, vd{{d.x, d.y, d.z}, {0, 0, -1}, {u0, v1}};
    for (const Vertex& v : {va, vb, vc, va, vc, vd}) out.push_back(v);
}

// Tells from the shader's name whether lighting is skipped. rfind at position 0 is a starts-with
// test, so "Unlit/Texture" matches and "Custom/Unlit" does not. A material without a shader is
// lit.
bool Unlit(const Material& m) {
    if (!m.shader()) return false;
    const std::string& n = m.shader()->name();
    for (const char* prefix : {"Unlit", "UI/", "Sprites/", "GUI/", "Particles/"})
        if (n.rfind(prefix, 0) == 0) return true;
    return false;
}

// Overlay text has an anchor but no separate line alignment, so the alignment is taken from the
// anchor's column: UpperRight gives Right. The left anchors fall into the default.
TextAlignment HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return TextAlignment::Center;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return TextAlignment::Right;
        default: return TextAlignment::Left;
    }
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where particle i of a system flies: a fixed direction from its index, so a frame draws the
// same cloud every time (the headless particles keep only their ages).
Vector3 ParticleDirection(size_t i) {
    // Successive indices turn by the golden angle and step through heights by the golden ratio's
    // fraction, which spreads the directions evenly without random numbers. r makes the vector
    // unit length: index 0 gives y = 1 and r = 0, straight up. fabs folds the lower half of the
    // sphere upwards.
    float a = static_cast<float>(i) * 2.39996f;  // golden angle
    float y = 1.0f - 2.0f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {r * std::cos(a), std::fabs(y), r * std::sin(a)};
}

}  // namespace

GlRenderer::GlRenderer() = default;

// Deletes GL objects only after a complete Init, and needs the context to be current still, which
// is why the session drops the renderer before the window.
GlRenderer::~GlRenderer() {
    if (!ready_) return;
    for (auto& [kind, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &stream_.vbo);
    glDeleteVertexArrays(1, &stream_.vao);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    if (glyphTexture_) glDeleteTextures(1, &glyphTexture_);
    glDeleteProgram(program_);
}

// Prepares the glyphs, the program, the meshes and the streaming buffer. ready_ is set last, so
// after a failure DrawFrame, DrawOverlay and the destructor issue no GL calls.
bool GlRenderer::Init(std::string& error, std::string& warning) {
    // Load's message is an error when it fails. When it succeeds with a message, the text stays in
    // `warning` and the session adds it to its own warnings.
    if (!glyphs_.Load(warning)) {
        error = warning;
        warning.clear();
        return false;
    }
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The program keeps its attached shaders; deleting them here only marks them to be freed along
    // with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shaders do not link";
        return false;
    }
    for (PrimitiveMesh kind : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Plane,
                               PrimitiveMesh::Quad, PrimitiveMesh::Cylinder}) {
        PrimitiveGeometry g = PrimitiveGeometry::Build(kind);
        Mesh m;
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Vertex)), g.vertices.data(),
                     GL_STATIC_DRAW);
        // The index buffer binding is part of the vertex array's state, so DrawMesh needs to bind
        // only the array.
        glGenBuffers(1, &m.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)),
                     g.indices.data(), GL_STATIC_DRAW);
        Attributes();
        m.count = static_cast<int>(g.indices.size());
        meshes_[static_cast<int>(kind)] = m;
    }
    glGenVertexArrays(1, &stream_.vao);
    glBindVertexArray(stream_.vao);
    glGenBuffers(1, &stream_.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
    // The buffer has no storage yet. The attributes refer to it by name, so DrawStream can refill
    // it at any size without describing the layout again.
    Attributes();
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

// At least 1 in each direction, so that the aspect ratio in DrawFrame cannot divide by zero when
// the drawable has no height.
void GlRenderer::SetViewport(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void GlRenderer::Use(const DrawState& s) {
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uMvp"), 1, GL_FALSE, s.mvp.m);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uModel"), 1, GL_FALSE, s.model.m);
    glUniform4f(glGetUniformLocation(program_, "uColor"), s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform1i(glGetUniformLocation(program_, "uMode"), static_cast<int>(s.mode));
    glUniform2f(glGetUniformLocation(program_, "uUvScale"), s.uvScale[0], s.uvScale[1]);
    glUniform2f(glGetUniformLocation(program_, "uUvOffset"), s.uvOffset[0], s.uvOffset[1]);
    glUniform1i(glGetUniformLocation(program_, "uLit"), s.lit ? 1 : 0);
    // The shader's arrays have a fixed size, so lights past the limit are dropped in list order.
    const int count = static_cast<int>(std::min<size_t>(lights_.size(), kMaxLights));
    glUniform1i(glGetUniformLocation(program_, "uLightCount"), count);
    for (int i = 0; i < count; ++i) {
        const LightRecord& l = lights_[static_cast<size_t>(i)];
        auto at = [&](const char* name) {
            return glGetUniformLocation(program_, (std::string(name) + "[" + std::to_string(i) + "]").c_str());
        };
        int kind = l.type == "Directional" ? 0 : l.type == "Spot" ? 2 : 1;
        glUniform1i(at("uLightKind"), kind);
        glUniform3f(at("uLightPosition"), l.position.x, l.position.y, l.position.z);
        glUniform3f(at("uLightForward"), l.forward.x, l.forward.y, l.forward.z);
        glUniform3f(at("uLightColor"), l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
        glUniform1f(at("uLightRange"), l.range);
        // The angle is the whole cone in degrees, so dividing by 360 and not 180 halves it while
        // converting to radians: 60 gives 0.524 rad, or 30 degrees, with a cosine of 0.866.
        glUniform1f(at("uLightCosHalfAngle"), std::cos(l.spotAngle * 3.14159265f / 360.0f));
    }
    Color a = RenderSettings::ambientLight();
    float k = RenderSettings::ambientIntensity();
    glUniform3f(glGetUniformLocation(program_, "uAmbient"), a.r * k, a.g * k, a.b * k);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.mode == TextureMode::None ? 0 : s.texture);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
}

// Returns the GL name for a texture, uploading the pixels when it is new or its applyCount has
// changed since the last upload, so an unchanged texture costs one lookup. A null or empty texture
// gives 0, which FillRect takes as a plain colour fill. The names belong to textures_ and are
// deleted in the destructor.
unsigned GlRenderer::Texture(const Texture2D* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return 0;
    TextureEntry& e = textures_[texture->GetInstanceID()];
    if (e.id && e.applyCount == texture->applyCount()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    e.applyCount = texture->applyCount();
    const std::vector<Color>& pixels = texture->pixelsForDrawing();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const Color& c : pixels) {
        Color32 p = Color32::FromColor(c);
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    }
    // glTexImage2D reads width times height times 4 bytes whatever the pixel list holds, so a
    // short list is padded with opaque white and a long one is cut.
    bytes.resize(static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4, 255);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    bool point = texture->filterMode() == FilterMode::Point;
    // GL's default minifying filter expects mipmaps and none are uploaded; without this line the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                 : texture->wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT
                                                                  : GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return e.id;
}

unsigned GlRenderer::GlyphTexture() {
    if (!glyphTexture_) {
        glGenTextures(1, &glyphTexture_);
        glBindTexture(GL_TEXTURE_2D, glyphTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The whole atlas is uploaded again when its version differs from the last one sent, so text
    // that adds no glyphs costs no upload.
    if (glyphVersion_ != glyphs_.atlasVersion()) {
        glyphVersion_ = glyphs_.atlasVersion();
        glBindTexture(GL_TEXTURE_2D, glyphTexture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphCache::kAtlasSize, GlyphCache::kAtlasSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, glyphs_.atlas().data());
    }
    return glyphTexture_;
}

void GlRenderer::DrawMesh(const Mesh& mesh, const DrawState& s) {
    Use(s);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::DrawStream(const std::vector<Vertex>& vertices, const DrawState& s) {
    if (vertices.empty()) return;
    Use(s);
    glBindVertexArray(stream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Clears colour and depth, then covers the view with the skybox's picture if it has one. The quad
// has its own 0 to 1 projection, so the picture is a flat backdrop that does not move with the
// camera. Without a main camera the clear colour is black.
void GlRenderer::ClearAndSky() {
    Ref<Camera> cam = Camera::main();
    Color clear = cam ? cam->backgroundColor() : Color::black();
    Material* sky = RenderSettings::skybox().get();
    bool skybox = cam && cam->clearFlags() == CameraClearFlags::Skybox && sky;
    if (skybox) {
        // The sky's tint is doubled, as skybox shaders read it (0.5 grey leaves the sky as it is).
        if (sky->HasProperty("_Tint")) {
            Color t = sky->GetColor("_Tint");
            clear = {std::min(1.0f, t.r * 2), std::min(1.0f, t.g * 2), std::min(1.0f, t.b * 2), 1.0f};
        } else {
            clear = sky->color();
        }
    }
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!skybox) return;
    const Texture2D* texture = nullptr;
    for (const char* name : {"_FrontTex", "_Tex", "_MainTex"})
        if (Ref<Texture2D> t = sky->GetTexture(name)) {
            texture = t.get();
            break;
        }
    if (!texture) return;
    DrawState s;
    s.mvp = Mat4::Ortho(0, 1, 0, 1, -1, 1);
    s.color = {clear.r, clear.g, clear.b, 1.0f};
    s.mode = TextureMode::Rgba;
    s.texture = Texture(texture);
    std::vector<Vertex> v;
    PushQuad(v, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0, 0, 1, 1);
    // With the test off GL writes no depth either, so the sky cannot hide the scene drawn after
    // it. DrawWorld turns the test on again.
    glDisable(GL_DEPTH_TEST);
    DrawStream(v, s);
}

// The lights are collected before the first draw, because Use sends them each time. ClearAndSky
// runs before the camera check, so a scene without a main camera still gets a cleared picture.
void GlRenderer::DrawFrame(const RenderFrame& frame) {
    // The record stays as headless keeps it, so a dump reads the same in the window.
    HeadlessRender::Instance().DrawFrame(frame);
    if (!ready_) return;
    // The scene's enabled lights; a scene without a directional one gets the sun of a new
    // scene, from above and behind the left shoulder.
    lights_.clear();
    bool directional = false;
    for (const LightRecord& l : frame.lights)
        if (l.enabled) {
            lights_.push_back(l);
            directional |= l.type == "Directional";
        }
    if (!directional) {
        LightRecord sun;
        sun.type = "Directional";
        sun.forward = Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3(0, 0, 1);
        sun.enabled = true;
        // Placed at the front, so the shader's light limit cannot cut it off when the scene has
        // many other lights.
        lights_.insert(lights_.begin(), sun);
    }
    // The main camera's antialiasing effect decides multisampling while it runs.
    if (multisampled_)
        for (const CameraRecord& c : frame.cameras) {
            // Only the main camera's record counts. With the effect present, a pass whose name
            // starts with "material:" switches multisampling on, and the lack of one switches it
            // off.
            if (c.object != frame.camera) continue;
            bool hasEffect = std::any_of(c.effects.begin(), c.effects.end(),
                                         [](const std::string& e) { return e.find("Antialias") != std::string::npos; });
            if (!hasEffect) continue;
            bool smooth = std::any_of(c.passes.begin(), c.passes.end(),
                                      [](const std::string& p) { return p.rfind("material:", 0) == 0; });
            if (smooth) glEnable(GL_MULTISAMPLE);
            else glDisable(GL_MULTISAMPLE);
        }
    glViewport(0, 0, width_, height_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ClearAndSky();
    Ref<Camera> cam = Camera::main();
    if (!cam) return;
    Transform& t = cam->gameObject().transform();
    float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    // The orthographic size is half the view's height: size 5 at an aspect of 16:9 spans 10 units
    // up and about 17.8 across.
    Mat4 projection = cam->orthographic()
                          ? Mat4::Ortho(-cam->orthographicSize() * aspect, cam->orthographicSize() * aspect,
                                        -cam->orthographicSize(), cam->orthographicSize(), cam->nearClipPlane(),
                                        cam->farClipPlane())
                          : Mat4::Perspective(cam->fieldOfView(), aspect, cam->nearClipPlane(), cam->farClipPlane());
    Quaternion q = t.rotation();
    DrawWorld(projection * Mat4::View(t.position(), q), t.position(), q * Vector3(1, 0, 0), q * Vector3(0, 1, 0));
}

// Sorts the active objects into lists and draws them in a fixed order: opaque meshes, faded
// meshes, particles, then 3D text. Only the opaque ones write depth, so they hide what lies behind
// them while the rest blends over the picture.
void GlRenderer::DrawWorld(const Mat4& viewProjection, const Vector3& eye, const Vector3& right, const Vector3& up) {
    struct Item {
        const Mesh* mesh;
        DrawState state;
        float distance;
    };
    std::vector<Item> opaque, faded;
    struct TextItem {
        const TextMesh* text;
        Mat4 model;
    };
    std::vector<TextItem> texts;
    std::vector<const ParticleSystem*> particles;
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        Transform& tr = g->transform();
        Mat4 model = Mat4::TRS(tr.position(), tr.rotation(), tr.lossyScale());
        // An object with a TextMesh is drawn only as text: the continue skips its particles and
        // any mesh, even when its renderer is off.
        if (Ref<TextMesh> text = g->GetComponent<TextMesh>()) {
            Ref<Renderer> r = g->GetComponent<Renderer>();
            if (r && r->enabled()) texts.push_back({text.get(), model});
            continue;
        }
        for (auto& p : g->GetComponents<ParticleSystem>()) particles.push_back(p.get());
        for (auto& r : g->GetComponents<Renderer>()) {
            if (!r->enabled() || r->mesh() == PrimitiveMesh::None) continue;
            auto mesh = meshes_.find(static_cast<int>(r->mesh()));
            if (mesh == meshes_.end()) continue;
            // Distance runs from the eye to the object's origin, not to its nearest surface, and
            // serves only to sort the faded list, where equal distances keep the object order.
            Item item{&mesh->second, {}, (tr.position() - eye).magnitude()};
            DrawState& s = item.state;
            s.model = model;
            s.mvp = viewProjection * model;
            s.lit = true;
            bool transparent = false;
            if (Material* m = r->sharedMaterial().get()) {
                s.color = m->HasProperty(Material::kColorProperty) ? m->color()
                          : m->HasProperty("_TintColor")           ? m->GetColor("_TintColor")
                                                                   : Color::white();
                if (Ref<Texture2D> tex = m->mainTexture()) {
                    s.mode = TextureMode::Rgba;
                    s.texture = Texture(tex.get());
                    Vector2 sc = m->mainTextureScale(), off = m->mainTextureOffset();
                    s.uvScale[0] = sc.x, s.uvScale[1] = sc.y, s.uvOffset[0] = off.x, s.uvOffset[1] = off.y;
                }
                s.lit = !Unlit(*m);
                // Either test is enough: a material in queue 2000 with alpha 0.5 is faded, and so
                // is one in queue 3000 with alpha 1.
                transparent = m->renderQueue() >= 3000 || s.color.a < 0.999f;
            }
            (transparent ? faded : opaque).push_back(item);
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    for (const Item& i : opaque) DrawMesh(*i.mesh, i.state);
    // Faded things far to near, without writing depth, so they blend over each other.
    std::stable_sort(faded.begin(), faded.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glDepthMask(GL_FALSE);
    for (const Item& i : faded) DrawMesh(*i.mesh, i.state);

    for (const ParticleSystem* p : particles) {
        const std::vector<float>& ages = p->ages();
        if (ages.empty()) continue;
        std::vector<Vertex> v;
        Vector3 origin = p->gameObject().transform().position();
        float half = p->startSize() * 0.5f;
        // Each particle has flown at the start speed for its whole age: speed 5 and age 0.4 put it
        // 2 units from the origin. Those past the first 10000 are not drawn.
        for (size_t i = 0; i < ages.size() && i < 10000; ++i) {
            Vector3 c = origin + ParticleDirection(i) * (p->startSpeed() * ages[i]);
            // The quad is spanned by the camera's own axes, so it faces the viewer wherever the
            // camera turns.
            Vector3 r = right * half, u = up * half;
            PushQuad(v, c - r - u, c + r - u, c + r + u, c - r + u, 0, 0, 1, 1);
        }
        DrawState s;
        s.mvp = viewProjection;
        s.color = p->startColor();
        DrawStream(v, s);
    }
    for (const TextItem& t : texts) {
        const TextMesh& tm = *t.text;
        int size = tm.fontSize() > 0 ? tm.fontSize() : tm.font() ? tm.font()->fontSize() : 13;
        // Laid out at a fixed pixel size, then scaled: a line of size N is N tenths of a unit tall.
        const int px = 64;
        // Font size 13 with character size 1 gives 1.3 / 64, about 0.0203, so a 64-pixel line
        // comes out 1.3 units tall.
        float k = tm.characterSize() * static_cast<float>(size) * 0.1f / static_cast<float>(px);
        Mat4 m = t.model * Mat4::Translation({0, 0, tm.offsetZ()}) * Mat4::Scale({k, k, k});
        DrawText(viewProjection * m, tm.text(), px, tm.fontStyle(), Rect(0, 0, 0, 0), tm.anchor(), tm.alignment(),
                 tm.lineSpacing(), tm.richText(), tm.color());
    }
    // glClear leaves the depth buffer alone while the mask is off, so it must be on again before
    // the next frame's ClearAndSky.
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawText(const Mat4& transform, const std::string& text, int pixelSize, FontStyle style,
                          const Rect& box, TextAnchor anchor, TextAlignment alignment, float lineSpacing,
                          bool richText, const Color& color) {
    if (text.empty() || color.a <= 0) return;
    std::vector<GlyphCache::Quad> quads =
        glyphs_.Layout(text, pixelSize, style, box, anchor, alignment, lineSpacing, richText);
    std::vector<Vertex> v;
    v.reserve(quads.size() * 6);
    for (const auto& q : quads)
        PushQuad(v, {q.x0, q.y0, 0}, {q.x1, q.y0, 0}, {q.x1, q.y1, 0}, {q.x0, q.y1, 0}, q.u0, q.v0, q.u1, q.v1);
    DrawState s;
    s.mvp = transform;
    s.color = color;
    s.mode = TextureMode::Glyphs;
    // Fetched after Layout, so that any glyphs the layout added to the atlas are uploaded before
    // they are drawn.
    s.texture = GlyphTexture();
    DrawStream(v, s);
}

void GlRenderer::FillRect(const Mat4& screen, const Rect& r, const Color& color, unsigned texture, const Rect& uv) {
    std::vector<Vertex> v;
    PushQuad(v, {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0},
             uv.x, uv.y, uv.x + uv.width, uv.y + uv.height);
    DrawState s;
    s.mvp = screen;
    s.color = color;
    s.mode = texture ? TextureMode::Rgba : TextureMode::None;
    s.texture = texture;
    DrawStream(v, s);
}

// Belongs after the frame's DrawFrame and before the swap, since it draws over what is there
// without clearing. The depth test is off so that the scene cannot hide the overlay. A 1280 by 720
// screen on a 2560 by 1440 drawable is stretched by two.
void GlRenderer::DrawOverlay() {
    if (!ready_) return;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The engine's screen: pixels from the bottom-left, stretched over the drawable.
    Mat4 screen = Mat4::Ortho(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1);
    DrawCanvas(screen);
    DrawGui(screen);
}

// Collects the enabled graphics whose canvas is not in world space, then draws them by the root
// canvas's sorting order, lowest first. The stable sort keeps the runtime's object order among
// equals, so later objects cover earlier ones.
void GlRenderer::DrawCanvas(const Mat4& screen) {
    struct Item {
        int order;
        Graphic* graphic;
    };
    std::vector<Item> items;
    for (GameObject* g : Runtime::Get().Objects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (auto& graphic : g->GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            Canvas* canvas = graphic->canvas();
            if (!canvas || canvas->renderMode() == RenderMode::WorldSpace) continue;
            Canvas* root = canvas->rootCanvas();
            items.push_back({root ? root->sortingOrder() : 0, graphic.get()});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items) {
        Graphic* graphic = item.graphic;
        Ref<RectTransform> rt = graphic->rectTransform();
        if (!rt) continue;
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Min and max keep the width and height from going negative when a mirrored element swaps
        // its corners.
        Rect r = Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                  std::max(c[0].y, c[2].y));
        Color color = graphic->color();
        color.a *= CanvasGroup::CombinedAlpha(graphic->gameObject());
        if (color.a <= 0) continue;
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            unsigned tex = 0;
            Rect uv(0, 0, 1, 1);
            if (Sprite* sprite = image->sprite().get())
                if (Texture2D* t = sprite->texture().get()) {
                    tex = Texture(t);
                    const Rect& sr = sprite->textureRect();
                    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
                    // textureRect is in pixels and the shader wants fractions: a sprite 64 pixels
                    // wide at x = 128 in a 256-pixel texture gives x = 0.5 and width 0.25.
                    uv = Rect(sr.x / w, sr.y / h, sr.width / w, sr.height / h);
                }
            if (image->type() == Image::Type::Filled) {
                // Filled images fill from the left.
                r.width *= image->fillAmount();
                // The picture is cropped along with the rectangle and not squeezed: a fill of 0.25
                // on a 200-pixel bar shows the left 50 pixels of it.
                uv.width *= image->fillAmount();
            }
            FillRect(screen, r, color, tex, uv);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            Rect local = rt->rect();
            // The height on screen over the local height is the canvas's scale: 150 over 100 turns
            // font size 14 into 21. A local height of zero falls back to 1 to avoid the division.
            float scale = local.height != 0 ? r.height / std::fabs(local.height) : 1.0f;
            int px = static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale));
            DrawText(screen, text->text(), px, text->fontStyle(), r, text->alignment(), HorizontalOf(text->alignment()),
                     text->lineSpacing(), text->supportRichText(), color);
        }
    }
}

// Replays the GUI calls of the last recorded frame in their recorded order, so later calls cover
// earlier ones. It depends on GuiRecorder's recording being on, which the session sees to in Open.
void GlRenderer::DrawGui(const Mat4& screen) {
    const float h = static_cast<float>(Screen::height());
    for (const GuiDrawCall& call : GuiRecorder::LastFrame()) {
        // GUI rectangles measure y down from the top, the overlay up from the bottom: on a screen
        // 720 high, y = 10 with height 30 becomes 680.
        Rect r(call.rect.x, h - call.rect.y - call.rect.height, call.rect.width, call.rect.height);
        const GUIStyle& style = call.style;
        const GUIStyleState& state = call.active ? style.active : call.hover ? style.hover : style.normal;
        Color tint = Times(call.color, call.backgroundColor);
        if (!call.enabled) tint.a *= 0.5f;
        bool framed = call.kind == GuiDrawKind::Box || call.kind == GuiDrawKind::Button ||
                      call.kind == GuiDrawKind::Slider || call.kind == GuiDrawKind::SliderThumb;
        if (call.kind == GuiDrawKind::Texture) {
            if (auto* t = AssetDatabase::Instance().Get<Texture2D>(call.texture)) FillRect(screen, r, call.color, Texture(t));
        } else if (framed) {
            if (Texture2D* bg = state.background.get()) {
                FillRect(screen, r, tint, Texture(bg));
            } else if (style.name != "none" && !(call.kind == GuiDrawKind::Box && style == GUIStyle::none())) {
                // The default skin: light panels that the default black text reads on.
                float shade = call.active ? 0.7f : call.hover ? 0.95f : 0.85f;
                if (call.kind == GuiDrawKind::Slider) {
                    // The track takes the middle fifth of the slider's height: for a slider 20
                    // high it is 4 high and starts 8 above the bottom edge.
                    Rect track(r.x, r.y + r.height * 0.4f, r.width, r.height * 0.2f);
                    FillRect(screen, track, Times(tint, {0.6f, 0.6f, 0.6f, 0.9f}));
                } else {
                    FillRect(screen, r, Times(tint, {shade, shade, shade, 0.9f}));
                }
            }
        }
        if (call.text.empty()) continue;
        // y grows upwards by now, so the bottom padding moves the origin while the top padding
        // only shortens the box.
        Rect inner(r.x + static_cast<float>(style.padding.left), r.y + static_cast<float>(style.padding.bottom),
                   r.width - static_cast<float>(style.padding.left + style.padding.right),
                   r.height - static_cast<float>(style.padding.top + style.padding.bottom));
        std::string text;
        for (const std::string& line : style.Lines(call.text, inner.width)) text += (text.empty() ? "" : "\n") + line;
        Color textColor = Times(Times(state.textColor, call.contentColor), call.color);
        if (!call.enabled) textColor.a *= 0.5f;
        DrawText(screen, text, style.effectiveFontSize(), style.fontStyle, inner, style.alignment,
                 HorizontalOf(style.alignment), 1.0f, style.richText, textColor);
    }
}

// Returns the picture as RGBA bytes with the top row first, at the size last given to SetViewport.
// It must run before the swap. Row y goes to height - 1 - y, so in a picture of 3 rows the first
// and last change places.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<std::uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL reads from the bottom; images start at the top.
    std::vector<std::uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride), stride,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride));
    return flipped;
}

}  // namespace engine
