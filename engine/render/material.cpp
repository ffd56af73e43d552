/*
 * Fills a material from its shader's defaults, copies values between materials and looks them up
 * by property id. The constructors and setShader decide which entries exist at the start; the
 * getters then read the maps alone and never ask the shader, so a property with no entry gives a
 * fixed fallback.
 */
#include "engine/render/material.h"

namespace engine {

int Material::ColorId() {
    // Looked up on the first call and kept, so later colour calls skip the name lookup.
    static const int id = Shader::PropertyToID(kColorProperty);
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID(kMainTextureProperty);
    return id;
}

Material::Material() : Material(Shader::Default()) {}

Material::Material(Shader* shader) { setShader(shader ? shader : Shader::Default()); }

Material::Material(const Material& source) : Asset() {
    // The asset base is built fresh, not copied, so the name has to be carried over by hand.
    setName(source.name());
    CopyPropertiesFromMaterial(source);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Assigned directly, since the maps below already hold the other material's full set of
    // values.
    shader_ = other.shader_;
    renderQueue_ = other.renderQueue_;
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

void Material::setShader(Shader* shader) {
    shader_ = shader;
    if (!shader_) return;
    // Values already set are kept; properties the new shader adds start from its defaults.
    for (const ShaderProperty& p : shader_->properties()) {
        int id = Shader::PropertyToID(p.name);
        switch (p.type) {
            // try_emplace leaves an existing entry alone: a _Color already set to red stays red
            // when the new shader's default is white.
            case ShaderPropertyType::Color: colors_.try_emplace(id, p.defaultColor); break;
            case ShaderPropertyType::Float: floats_.try_emplace(id, p.defaultFloat); break;
            case ShaderPropertyType::Texture: textures_.try_emplace(id); break;
        }
    }
}

bool Material::HasProperty(int id) const {
    if (shader_ && shader_->HasProperty(id)) return true;
    return colors_.count(id) || floats_.count(id) || textures_.count(id);
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::clear() : it->second;
}

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Ref<Texture2D> Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Ref<Texture2D>() : it->second.texture;
}

Vector2 Material::GetTextureOffset(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Vector2() : it->second.offset;
}

Vector2 Material::GetTextureScale(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Vector2(1.0f, 1.0f) : it->second.scale;
}

}  // namespace engine
