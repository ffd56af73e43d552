/*
 * Connects rendering to the engine's data layer: component types go into the type registry with
 * the properties that scenes can set, and five asset kinds go into the asset database with the
 * functions that build them from JSON. RegisterRenderComponents does the first job and ends by
 * calling RegisterRenderAssetKinds for the second. Every maker rejects unknown keys first, then
 * reads values through the small Read helpers, which throw FieldError on bad input, while AtKey
 * adds the name of the key at fault. References to other assets go through the resolver passed to
 * the maker.
 */
#include "engine/render/register_render.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/data/asset_database.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_render_settings.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture2d.h"

namespace engine {

// In files a stop action is its name, "None" or "Destroy".
template <> struct FieldCodec<ParticleSystemStopAction> {
    static Json Write(ParticleSystemStopAction v, FieldWriter&) { return ParticleSystemStopActionName(v); }
    static void Read(const Json& j, ParticleSystemStopAction& v, FieldReader&) {
        // Compares against the same name function that Write uses, so whatever is written reads
        // back. A new stop action has to be added to this list and to the message below, or it
        // could be saved but not loaded.
        for (auto a : {ParticleSystemStopAction::None, ParticleSystemStopAction::Destroy})
            if (j.is_string() && j.get<std::string>() == ParticleSystemStopActionName(a)) {
                v = a;
                return;
            }
        // Reached both for an unknown name and for a value that is not a string; v keeps its old
        // value in either case.
        throw FieldError("expected a stop action: \"None\" or \"Destroy\"");
    }
};

namespace {

// --- reading asset definitions ---

void CheckKeys(const Json& def, std::initializer_list<const char*> allowed) {
    // Turns a misspelt key into an error instead of a silently ignored setting: "colour" in a
    // material fails, because only "color" is listed. The "type" key is accepted for every kind,
    // so the makers leave it out of their lists. A maker that learns a new key must add it to its
    // list too.
    for (auto& [key, value] : def.items()) {
        bool known = key == "type";
        for (const char* a : allowed) known = known || key == a;
        if (!known) throw FieldError("unknown key '" + key + "'");
    }
}

// Wraps a value's complaint with the key it came from.
template <class F> auto AtKey(const char* key, F&& read) {
    // Returns whatever the callable returns and catches only FieldError; other exceptions pass
    // through unchanged. A bad wrapMode, for example, is reported as "wrapMode: expected one of
    // Repeat, Clamp, Mirror, MirrorOnce".
    try {
        return read();
    } catch (const FieldError& e) {
        throw FieldError(std::string(key) + ": " + e.what());
    }
}

Color ReadColor(const Json& j) {
    // Alpha is preset to 1 for the three-number form, so [0.2, 0.4, 0.6] becomes an opaque colour.
    float f[4] = {0, 0, 0, 1};
    ReadNumbers(j, f, 3, 4, "[r, g, b] or [r, g, b, a]");
    return {f[0], f[1], f[2], f[3]};
}

Vector2 ReadVector2(const Json& j) {
    // No presets are needed here, since exactly two numbers are demanded.
    float f[2];
    ReadNumbers(j, f, 2, 2, "[x, y]");
    return {f[0], f[1]};
}

int ReadInt(const Json& j) { return ReadInteger<int>(j, "an integer"); }

float ReadFloat(const Json& j) { return ReadFloatNumber(j); }

bool ReadBool(const Json& j) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    return j.get<bool>();
}

// Returns its own argument by reference, so a caller can check a value and loop over its items()
// in one expression. The result is valid only as long as the JSON passed in.
const Json& ReadObject(const Json& j) {
    if (!j.is_object()) throw FieldError("expected an object of property names");
    return j;
}

// Looks an asset up by name and insists on its type. The cast is what keeps, say, a font from
// being used as a texture, and the error names both the kind found and the kind wanted. The makers
// only pass the pointer on; none of them deletes it.
template <class T> T* ReadAsset(const Json& j, AssetResolver& resolver, const char* kind) {
    if (!j.is_string()) throw FieldError(std::string("expected the name of a ") + kind);
    Asset* a = resolver.Resolve(j.get<std::string>());
    auto* t = dynamic_cast<T*>(a);
    if (!t)
        throw FieldError("asset '" + j.get<std::string>() + "' is a " + std::string(a->AssetKind()) + ", not a " +
                         kind);
    return t;
}

// Matches names exactly, including case. A value that is not a string skips the search and ends in
// the same error as an unknown name.
template <class E> E ReadEnum(const Json& j, std::initializer_list<std::pair<const char*, E>> names) {
    std::string all;
    if (j.is_string())
        for (auto& [n, v] : names)
            if (j.get<std::string>() == n) return v;
    // Builds the list for the message in table order. The separator is left out while the text is
    // still empty, so the filter modes give "Point, Bilinear, Trilinear".
    for (auto& [n, v] : names) all += (all.empty() ? "" : ", ") + std::string(n);
    throw FieldError("expected one of " + all);
}

// The JSON form of each property's value decides its type, and the value doubles as the default:
// 0.5 makes a float property, [1, 0, 0] a colour property. The string "texture" only declares a
// texture property and carries no default.
std::unique_ptr<Asset> MakeShader(const std::string& name, const Json& def, AssetResolver&) {
    CheckKeys(def, {"properties", "renderQueue"});
    std::vector<ShaderProperty> props;
    if (def.contains("properties"))
        for (auto& item : ReadObject(def["properties"]).items()) {
            // Named references, not a structured binding: lambdas below capture them.
            const std::string& prop = item.key();
            const Json& value = item.value();
            ShaderProperty p;
            p.name = prop;
            AtKey("properties", [&] {
                if (value.is_number()) {
                    p.type = ShaderPropertyType::Float;
                    p.defaultFloat = ReadFloat(value);
                } else if (value.is_array()) {
                    p.type = ShaderPropertyType::Color;
                    p.defaultColor = ReadColor(value);
                } else if (value == "texture") {
                    p.type = ShaderPropertyType::Texture;
                } else {
                    throw FieldError("property '" + prop + "': expected a number, a colour or \"texture\"");
                }
                // The 0 means nothing and is dropped; the lambda works through its captures. The
                // same holds for the other blocks that end this way.
                return 0;
            });
            props.push_back(std::move(p));
        }
    int queue = def.contains("renderQueue") ? AtKey("renderQueue", [&] { return ReadInt(def["renderQueue"]); }) : 2000;
    return std::make_unique<Shader>(name, std::move(props), queue);
}

// Settings are applied in the order of the code, not of the file: "color" and "mainTexture" always
// come before the "colors" and "textures" maps. If any value is bad, the exception discards the
// half-built material, so a caller never sees one that is partly set.
std::unique_ptr<Asset> MakeMaterial(const std::string&, const Json& def, AssetResolver& resolver) {
    CheckKeys(def, {"shader", "color", "mainTexture", "mainTextureScale", "mainTextureOffset", "floats", "ints",
                    "colors", "textures", "keywords", "renderQueue"});
    // Stays in use when the definition has no "shader" key. The choice has to be made before the
    // material is created, because the constructor takes the shader.
    Shader* shader = Shader::Default();
    if (def.contains("shader"))
        shader = AtKey("shader", [&]() -> Shader* {
            const Json& j = def["shader"];
            if (!j.is_string()) throw FieldError("expected a shader name");
            const std::string shaderName = j.get<std::string>();
            // A shader defined in the same file first, then the built-in ones.
            try {
                return ReadAsset<Shader>(j, resolver, "Shader");
            } catch (const FieldError& e) {
                // Only the plain "no such asset" error leads on to the built-in shaders. Anything
                // else, such as the name belonging to an asset of another kind, is rethrown so
                // that a built-in shader cannot hide it. The whole text is compared, so this
                // string must stay in step with the resolver's wording.
                if (std::string(e.what()) != "unknown asset '" + shaderName + "'") throw;
            }
            // Find gives null for a name it does not know, and the error then reads "shader:
            // unknown shader '...'" once AtKey has added its prefix.
            Shader* s = Shader::Find(shaderName);
            if (!s) throw FieldError("unknown shader '" + shaderName + "'");
            return s;
        });
    auto m = std::make_unique<Material>(shader);
    if (def.contains("color")) m->setColor(AtKey("color", [&] { return ReadColor(def["color"]); }));
    if (def.contains("mainTexture"))
        m->setMainTexture(AtKey("mainTexture", [&] { return ReadAsset<Texture2D>(def["mainTexture"], resolver, "Texture2D"); }));
    if (def.contains("mainTextureScale"))
        m->setMainTextureScale(AtKey("mainTextureScale", [&] { return ReadVector2(def["mainTextureScale"]); }));
    if (def.contains("mainTextureOffset"))
        m->setMainTextureOffset(AtKey("mainTextureOffset", [&] { return ReadVector2(def["mainTextureOffset"]); }));
    if (def.contains("floats"))
        AtKey("floats", [&] {
            for (auto& [k, v] : ReadObject(def["floats"]).items()) m->SetFloat(k, ReadFloat(v));
            return 0;
        });
    if (def.contains("ints"))
        AtKey("ints", [&] {
            for (auto& [k, v] : ReadObject(def["ints"]).items()) m->SetInt(k, ReadInt(v));
            return 0;
        });
    if (def.contains("colors"))
        AtKey("colors", [&] {
            for (auto& [k, v] : ReadObject(def["colors"]).items()) m->SetColor(k, ReadColor(v));
            return 0;
        });
    if (def.contains("textures"))
        AtKey("textures", [&] {
            for (auto& [k, v] : ReadObject(def["textures"]).items())
                m->SetTexture(k, ReadAsset<Texture2D>(v, resolver, "Texture2D"));
            return 0;
        });
    if (def.contains("keywords"))
        AtKey("keywords", [&] {
            const Json& j = def["keywords"];
            // Needed before the loop, because iterating over a lone JSON string visits that string
            // once, and a bare keyword would then pass for a list.
            if (!j.is_array()) throw FieldError("expected a list of keyword names");
            for (const Json& k : j) {
                if (!k.is_string()) throw FieldError("expected a list of keyword names");
                m->EnableKeyword(k.get<std::string>());
            }
            return 0;
        });
    if (def.contains("renderQueue")) m->setRenderQueue(AtKey("renderQueue", [&] { return ReadInt(def["renderQueue"]); }));
    return m;
}

// Width and height are required and everything else is optional. The size checks and the memory
// reservation come before the texture is created, so an oversized definition fails before any
// pixels are allocated.
std::unique_ptr<Asset> MakeTexture(const std::string&, const Json& def, AssetResolver& resolver) {
    CheckKeys(def, {"width", "height", "readable", "fill", "pixels", "wrapMode", "filterMode", "mipmaps"});
    // Shared by both dimensions: a missing key, a value below 1 and a value above 8192 are all
    // refused. The missing-key error is thrown outside AtKey because it already names the key.
    auto size = [&](const char* key) {
        if (!def.contains(key)) throw FieldError(std::string("missing '") + key + "'");
        return AtKey(key, [&] {
            int v = ReadInt(def[key]);
            if (v <= 0 || v > 8192) throw FieldError("expected a size from 1 to 8192");
            return v;
        });
    };
    int w = size("width"), h = size("height");
    // Each side may pass its own limit while the area is still too large: 8192 x 8192 is
    // 67,108,864 pixels. The product therefore gets a separate check, computed in size_t.
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (pixels > Texture2D::kMostPixels)
        throw FieldError(std::to_string(w) + " x " + std::to_string(h) + " is more than the " +
                         std::to_string(Texture2D::kMostPixels) + " pixels a texture may have");
    resolver.ReserveMemory(pixels * sizeof(Color));
    bool mips = def.contains("mipmaps") ? AtKey("mipmaps", [&] { return ReadBool(def["mipmaps"]); }) : true;
    auto t = std::make_unique<Texture2D>(w, h, TextureFormat::RGBA32, mips);
    // Fill runs before "pixels", which must cover the whole texture, so the listed pixels win when
    // a definition has both. Both writes are done before setReadable is called at the end.
    if (def.contains("fill")) t->Fill(AtKey("fill", [&] { return ReadColor(def["fill"]); }));
    if (def.contains("pixels"))
        AtKey("pixels", [&] {
            const Json& j = def["pixels"];
            // The count must match exactly: a 2 x 2 texture takes four colours, the first two
            // being the bottom row. The array test is needed as well, because a single JSON number
            // also has size 1 and would match a 1 x 1 texture.
            if (!j.is_array() || j.size() != static_cast<size_t>(w) * h)
                throw FieldError("expected width x height colours, bottom row first");
            std::vector<Color> px;
            for (const Json& c : j) px.push_back(ReadColor(c));
            t->SetPixels(px);
            return 0;
        });
    if (def.contains("wrapMode"))
        t->setWrapMode(AtKey("wrapMode", [&] {
            return ReadEnum<TextureWrapMode>(def["wrapMode"], {{"Repeat", TextureWrapMode::Repeat},
                                                               {"Clamp", TextureWrapMode::Clamp},
                                                               {"Mirror", TextureWrapMode::Mirror},
                                                               {"MirrorOnce", TextureWrapMode::MirrorOnce}});
        }));
    if (def.contains("filterMode"))
        t->setFilterMode(AtKey("filterMode", [&] {
            return ReadEnum<FilterMode>(def["filterMode"], {{"Point", FilterMode::Point},
                                                            {"Bilinear", FilterMode::Bilinear},
                                                            {"Trilinear", FilterMode::Trilinear}});
        }));
    // Imported textures are not readable unless the project says so.
    t->setReadable(def.contains("readable") ? AtKey("readable", [&] { return ReadBool(def["readable"]); }) : false);
    return t;
}

std::unique_ptr<Asset> MakeSprite(const std::string&, const Json& def, AssetResolver& resolver) {
    CheckKeys(def, {"texture", "rect", "pivot", "pixelsPerUnit"});
    if (!def.contains("texture")) throw FieldError("missing 'texture'");
    Texture2D* tex = AtKey("texture", [&] { return ReadAsset<Texture2D>(def["texture"], resolver, "Texture2D"); });
    // Without a "rect" the sprite covers the whole texture, which is why the texture has to be
    // resolved first.
    Rect rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    if (def.contains("rect"))
        rect = AtKey("rect", [&] {
            float f[4];
            ReadNumbers(def["rect"], f, 4, 4, "[x, y, width, height]");
            Rect r(f[0], f[1], f[2], f[3]);
            // Touching the far edge is allowed. On a texture 64 wide, x 48 with width 16 ends at
            // 64 and passes, while x 50 with width 16 ends at 66 and is refused. Empty rectangles
            // are refused too.
            if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > tex->width() ||
                r.yMax() > tex->height())
                throw FieldError("the rectangle is not inside texture '" + tex->name() + "'");
            return r;
        });
    Vector2 pivot(0.5f, 0.5f);
    if (def.contains("pivot")) pivot = AtKey("pivot", [&] { return ReadVector2(def["pivot"]); });
    float ppu = def.contains("pixelsPerUnit") ? AtKey("pixelsPerUnit", [&] {
        // The test below is written as !(v > 0) so that NaN fails along with zero and negatives.
        // Infinity needs the isfinite test, since dividing by it would give a size of 0.
        const float v = ReadFloat(def["pixelsPerUnit"]);
        // The UI's native size divides by it.
        if (!(v > 0.0f) || !std::isfinite(v)) throw FieldError("expected pixels per unit above 0");
        return v;
    })
                                              : 100.0f;
    return std::make_unique<Sprite>(Ref<Texture2D>(tex), rect, pivot, ppu);
}

// The size is the only setting; zero and negative values are refused, and 16 is used when it is
// left out.
std::unique_ptr<Asset> MakeFont(const std::string&, const Json& def, AssetResolver&) {
    CheckKeys(def, {"size"});
    int size = def.contains("size") ? AtKey("size", [&] {
        int v = ReadInt(def["size"]);
        if (v <= 0) throw FieldError("expected a size above 0");
        return v;
    })
                                    : 16;
    return std::make_unique<Font>(size);
}

}  // namespace

// Runs as the last step of RegisterRenderComponents, so a caller of that function need not call it
// as well. A new asset kind needs a maker with the same three parameters and a line here.
void RegisterRenderAssetKinds() {
    AssetDatabase::RegisterKind("Shader", MakeShader);
    AssetDatabase::RegisterKind("Material", MakeMaterial);
    AssetDatabase::RegisterKind("Texture2D", MakeTexture);
    AssetDatabase::RegisterKind("Sprite", MakeSprite);
    AssetDatabase::RegisterKind("Font", MakeFont);
}

// The strings are the names that scene files use, so renaming one breaks scenes that already
// contain it. Property goes through a getter and a setter, Field reaches a data member directly,
// and Operation exposes a method by name. Base refers to another type by its registered name.
void RegisterRenderComponents(TypeRegistry& registry) {
    // Abstract, as a bare Renderer cannot be constructed; the entry holds the properties that the
    // two renderers below share. "materials" is bound to the shared list on purpose: reading
    // materials() would give the renderer its own copies. "mesh" travels as a name, and
    // setMeshName throws FieldError for an unknown one.
    registry.Add<Renderer>("Renderer")
        .Base("Behaviour")
        .Abstract()
        .Property("mesh", &Renderer::meshName, &Renderer::setMeshName)
        .Property("materials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials);
    registry.Add<MeshRenderer>("MeshRenderer").Base("Renderer");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base("Renderer");

    registry.Add<Camera>("Camera")
        .Base("Behaviour")
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
        .Property("orthographic", &Camera::orthographic, &Camera::setOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize)
        .Property("depth", &Camera::depth, &Camera::setDepth)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::setBackgroundColor)
        .Property("clearFlags", &Camera::clearFlags, &Camera::setClearFlags)
        .Property("cullingMask", &Camera::cullingMask, &Camera::setCullingMask)
        .Property("rect", &Camera::rect, &Camera::setRect);

    registry.Add<ImageEffect>("ImageEffect").Base("MonoBehaviour");

    // "type" names the component in scene files, so the light's type is "lightType".
    registry.Add<Light>("Light")
        .Base("Behaviour")
        .Property("lightType", &Light::type, &Light::setType)
        .Property("color", &Light::color, &Light::setColor)
        .Property("intensity", &Light::intensity, &Light::setIntensity)
        .Property("range", &Light::range, &Light::setRange)
        .Property("spotAngle", &Light::spotAngle, &Light::setSpotAngle);

    registry.Add<TextMesh>("TextMesh")
        .Base("Component")
        .Property("text", &TextMesh::text, &TextMesh::setText)
        .Property("font", &TextMesh::font, &TextMesh::setFont)
        .Property("fontStyle", &TextMesh::fontStyle, &TextMesh::setFontStyle)
        .Property("fontSize", &TextMesh::fontSize, &TextMesh::setFontSize)
        .Property("color", &TextMesh::color, &TextMesh::setColor)
        .Property("anchor", &TextMesh::anchor, &TextMesh::setAnchor)
        .Property("alignment", &TextMesh::alignment, &TextMesh::setAlignment)
        .Property("characterSize", &TextMesh::characterSize, &TextMesh::setCharacterSize)
        .Property("lineSpacing", &TextMesh::lineSpacing, &TextMesh::setLineSpacing)
        .Property("offsetZ", &TextMesh::offsetZ, &TextMesh::setOffsetZ)
        .Property("tabSize", &TextMesh::tabSize, &TextMesh::setTabSize)
        .Property("richText", &TextMesh::richText, &TextMesh::setRichText);

    // The extra function given to "duration" and "maxParticles" checks the value and reports a bad
    // one by throwing FieldError. "stopAction" is stored by name through the FieldCodec at the
    // top.
    registry.Add<ParticleSystem>("ParticleSystem")
        .Base("Component")
        .Property("playOnAwake", &ParticleSystem::playOnAwake, &ParticleSystem::setPlayOnAwake)
        .Property("duration", &ParticleSystem::duration, &ParticleSystem::setDuration,
                  [](float d) {
                      // Phrased as a negated comparison so that NaN is refused together with zero
                      // and negative durations.
                      if (!(d > 0.0f)) throw FieldError("expected a duration above 0 seconds");
                  })
        .Property("loop", &ParticleSystem::loop, &ParticleSystem::setLoop)
        .Property("startLifetime", &ParticleSystem::startLifetime, &ParticleSystem::setStartLifetime)
        .Property("emissionRate", &ParticleSystem::emissionRate, &ParticleSystem::setEmissionRate)
        .Property("maxParticles", &ParticleSystem::maxParticles, &ParticleSystem::setMaxParticles,
                  [](int n) {
                      // Both ends are allowed: 0 is valid, and so is kMostParticles itself.
                      if (n < 0 || n > ParticleSystem::kMostParticles)
                          throw FieldError("expected 0 to " + std::to_string(ParticleSystem::kMostParticles));
                  })
        .Property("startColor", &ParticleSystem::startColor, &ParticleSystem::setStartColor)
        .Property("startSize", &ParticleSystem::startSize, &ParticleSystem::setStartSize)
        .Property("startSpeed", &ParticleSystem::startSpeed, &ParticleSystem::setStartSpeed)
        .Property("stopAction", &ParticleSystem::stopAction, &ParticleSystem::setStopAction)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Pause", &ParticleSystem::Pause)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);

    // These are plain fields with no setters behind them. SceneRenderSettings::Awake copies them
    // into the global RenderSettings, so a scene's values must be loaded before Awake runs to take
    // effect.
    registry.Add<SceneRenderSettings>("SceneRenderSettings")
        .Base("MonoBehaviour")
        .Field("skybox", &SceneRenderSettings::skybox)
        .Field("ambientLight", &SceneRenderSettings::ambientLight)
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance);

    RegisterRenderAssetKinds();
}

}  // namespace engine
