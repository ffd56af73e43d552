#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {

enum class ShaderPropertyType { Color, Float, Texture };

// What a shader reads, with the value a new material starts from.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Color defaultColor = Color::white();
    float defaultFloat = 0.0f;
};

// A named shader with the properties it declares. Built-in shaders are found by
// name; assets.json may define more.
class Shader : public Asset {
public:
    Shader() = default;
    explicit Shader(std::string shaderName, std::vector<ShaderProperty> properties = {}, int renderQueue = 2000);
    std::string_view AssetKind() const override { return "Shader"; }

    // A shader asset of that name, else a built-in one; null if neither exists.
    static Shader* Find(std::string_view name);
    // The shader new materials get when none is named.
    static Shader* Default();
    // One stable id per property name for the whole run.
    static int PropertyToID(std::string_view propertyName);
    // The name behind an id (empty for an id never handed out).
    static const std::string& PropertyName(int id);

    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }
    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    bool isSupported() const { return true; }

private:
    std::vector<ShaderProperty> properties_;
    std::vector<int> ids_;  // parallel to properties_
    int renderQueue_ = 2000;
};

}  // namespace engine
