/*
 * Holds a shader together with its property values in three maps, for colours, floats and
 * textures, keyed by property id. The overloads that take a name turn it into an id and reach the
 * same entry as the id overloads. Setters store a value whether or not the shader declares the
 * property, and getters give a fallback when nothing is stored. The main colour and main texture
 * calls use these same maps under two fixed names.
 */
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace engine {

// A shader with its property values. Properties are addressed by name or by
// Shader::PropertyToID; both reach the same value. Colours are stored as given.
class Material : public Asset {
public:
    // Appended to the name of a renderer's own copy of a material.
    static constexpr std::string_view kInstanceSuffix = " (Instance)";
    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    Material();
    explicit Material(Shader* shader);
    // A copy of every value (the engine's `new Material(source)`); the name is copied too.
    Material(const Material& source);
    // Use CopyPropertiesFromMaterial to overwrite a material in place; it leaves the name as it
    // was.
    Material& operator=(const Material&) = delete;
    static std::unique_ptr<Material> CreateCopy(const Material& source) { return std::make_unique<Material>(source); }
    std::string_view AssetKind() const override { return "Material"; }

    Shader* shader() const { return shader_; }
    // Null is accepted here and leaves the stored values untouched, whereas the constructor
    // replaces null with the default shader.
    void setShader(Shader* shader);
    // An own queue of 0 or more wins. With -1 and a shader queue of 3000 the result is 3000; with
    // no shader either it is 2000.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue() : 2000); }
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    Color color() const { return GetColor(ColorId()); }
    void setColor(const Color& c) { SetColor(ColorId(), c); }
    Ref<Texture2D> mainTexture() const { return GetTexture(MainTexId()); }
    void setMainTexture(Ref<Texture2D> texture) { SetTexture(MainTexId(), std::move(texture)); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void setMainTextureScale(const Vector2& s) { SetTextureScale(MainTexId(), s); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void setMainTextureOffset(const Vector2& o) { SetTextureOffset(MainTexId(), o); }

    // True when the shader declares the property or a value was set on this material.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { colors_[id] = c; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;

    // Ints are stored as floats, as shaders read them.
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    // A float holds every whole number exactly only up to 16777216; larger ints may come back
    // rounded.
    void SetInt(int id, int v) { SetFloat(id, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    // The cast drops the fraction, so a stored 2.7 reads as 2 and -2.7 as -2.
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }

    void SetTexture(std::string_view name, Ref<Texture2D> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
    // Creates the slot if there is none, so a texture set on its own gets a scale of 1, 1. On an
    // existing slot the scale and offset stay.
    void SetTexture(int id, Ref<Texture2D> t) { textures_[id].texture = std::move(t); }
    Ref<Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Ref<Texture2D> GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, const Vector2& o) { SetTextureOffset(Shader::PropertyToID(name), o); }
    void SetTextureOffset(int id, const Vector2& o) { textures_[id].offset = o; }
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& s) { SetTextureScale(Shader::PropertyToID(name), s); }
    void SetTextureScale(int id, const Vector2& s) { textures_[id].scale = s; }
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
    Vector2 GetTextureScale(int id) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    // The set is keyed by std::string, so the view is copied into one for the lookup.
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }
    // Comes out sorted by name, not in the order the keywords were enabled.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    void CopyPropertiesFromMaterial(const Material& other);

private:
    // One property's texture and its placement, kept together so that each can be set before the
    // others.
    struct TextureSlot {
        Ref<Texture2D> texture;
        Vector2 scale{1.0f, 1.0f};
        Vector2 offset;
    };
    static int ColorId();
    static int MainTexId();

    // Not owned: the material never deletes it, so the shader must outlive its use here.
    Shader* shader_ = nullptr;
    int renderQueue_ = -1;  // -1: the shader's
    // The maps are separate, so one id can hold a colour and a float at once without either
    // replacing the other.
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, TextureSlot> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
