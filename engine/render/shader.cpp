/*
 * Gives shaders their property tables and turns property names into small integer ids. Find looks
 * in the asset database first, then among the built-ins, which are made on first use. The Shader
 * constructor registers its property names through PropertyToID, so shaders and callers share one
 * id table that lives as long as the process.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/data/asset_database.h"

namespace engine {
namespace {

// An id is an index into names, and byName is the way back; the two must grow together.
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    static auto* ids = new PropertyIds();
    return *ids;
}

ShaderProperty ColorProp(const char* n, Color c = Color::white()) {
    return {n, ShaderPropertyType::Color, c, 0.0f};
}
ShaderProperty FloatProp(const char* n, float f) { return {n, ShaderPropertyType::Float, Color::white(), f}; }
ShaderProperty TexProp(const char* n) { return {n, ShaderPropertyType::Texture, Color::white(), 0.0f}; }

// The shaders every project can name without defining them.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& BuiltIns() {
    // Built once on first use; the std::less<> comparator lets Find look up a string_view without
    // making a string.
    static auto* shaders = [] {
        auto* m = new std::map<std::string, std::unique_ptr<Shader>, std::less<>>();
        auto add = [&](const char* name, std::vector<ShaderProperty> props, int queue = 2000) {
            auto s = std::make_unique<Shader>(name, std::move(props), queue);
            s->setName(name);
            (*m)[name] = std::move(s);
        };
        add("Standard", {ColorProp("_Color"), TexProp("_MainTex"), FloatProp("_Cutoff", 0.5f),
                         FloatProp("_Glossiness", 0.5f), FloatProp("_Metallic", 0.0f), TexProp("_BumpMap"),
                         ColorProp("_EmissionColor", Color::black()), TexProp("_EmissionMap"),
                         FloatProp("_Mode", 0.0f)});
        add("Diffuse", {ColorProp("_Color"), TexProp("_MainTex")});
        add("Legacy Shaders/Diffuse", {ColorProp("_Color"), TexProp("_MainTex")});
        add("Legacy Shaders/Transparent/Diffuse", {ColorProp("_Color"), TexProp("_MainTex")}, 3000);
        add("Unlit/Color", {ColorProp("_Color")});
        add("Unlit/Texture", {TexProp("_MainTex")});
        add("Unlit/Transparent", {TexProp("_MainTex")}, 3000);
        add("Sprites/Default", {TexProp("_MainTex"), ColorProp("_Color")}, 3000);
        add("UI/Default", {TexProp("_MainTex"), ColorProp("_Color")}, 3000);
        add("GUI/Text Shader", {TexProp("_MainTex"), ColorProp("_Color")}, 3000);
        add("Particles/Alpha Blended", {ColorProp("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f)), TexProp("_MainTex")},
            3000);
        add("Skybox/6 Sided", {ColorProp("_Tint", Color(0.5f, 0.5f, 0.5f, 0.5f)), FloatProp("_Exposure", 1.0f),
                               FloatProp("_Rotation", 0.0f), TexProp("_FrontTex"), TexProp("_BackTex"),
                               TexProp("_LeftTex"), TexProp("_RightTex"), TexProp("_UpTex"), TexProp("_DownTex")},
            1000);
        add("Skybox/Cubemap", {ColorProp("_Tint", Color(0.5f, 0.5f, 0.5f, 0.5f)), FloatProp("_Exposure", 1.0f),
                               FloatProp("_Rotation", 0.0f), TexProp("_Tex")},
            1000);
        return m;
    }();
    return *shaders;
}

}  // namespace

Shader::Shader(std::string shaderName, std::vector<ShaderProperty> properties, int renderQueue)
    : properties_(std::move(properties)), renderQueue_(renderQueue) {
    setName(std::move(shaderName));
    // Reads the properties_ member because the parameter has been moved from. ids_ runs parallel
    // to properties_, which FindProperty relies on.
    for (const auto& p : properties_) ids_.push_back(PropertyToID(p.name));
}

// An asset wins over a built-in of the same name, so a project can replace "Diffuse", for example.
// Null when neither has it.
Shader* Shader::Find(std::string_view name) {
    if (auto* s = AssetDatabase::Instance().Get<Shader>(std::string(name))) return s;
    auto& built = BuiltIns();
    auto it = built.find(name);
    return it == built.end() ? nullptr : it->second.get();
}

// Returns the built-in even when an asset is named "Standard"; the unchecked lookup needs that
// entry to stay in BuiltIns.
Shader* Shader::Default() { return BuiltIns().find("Standard")->second.get(); }

// A new name is registered whether or not a shader declares it: the first gets 0, the next 1. Ids
// follow the order of first use, so they may differ between runs and should not be saved.
int Shader::PropertyToID(std::string_view propertyName) {
    auto& ids = Ids();
    std::string key(propertyName);
    if (auto it = ids.byName.find(key); it != ids.byName.end()) return it->second;
    int id = static_cast<int>(ids.names.size());
    ids.names.push_back(key);
    ids.byName.emplace(std::move(key), id);
    return id;
}

// The result points into names, so copy it before registering another name, which may move the
// strings. Ids out of range give the empty string.
const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    auto& ids = Ids();
    return id >= 0 && id < static_cast<int>(ids.names.size()) ? ids.names[id] : none;
}

// Null when this shader does not declare the property; if a name is declared twice, the first
// wins.
const ShaderProperty* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) return &properties_[i];
    return nullptr;
}

}  // namespace engine
