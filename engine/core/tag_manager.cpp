/*
 * Keeps the project's tag list and its 32 layer names, each in a static built on first use. The
 * setters replace a whole list at once, and the lookups search it linearly.
 */
#include "engine/core/tag_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {
std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}

using LayerNames = std::array<std::string, TagManager::kLayerCount>;

LayerNames EngineLayers() {
    // Layers left out here keep an empty name, which marks them as unnamed.
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[TagManager::kIgnoreRaycastLayer] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

LayerNames& Layers() {
    static LayerNames names = EngineLayers();
    return names;
}
}  // namespace

void TagManager::SetTags(std::vector<std::string> tags) {
    // Adding the built-in tags also means the list is never empty once set, which IsDefined relies
    // on.
    for (const char* builtIn : {"Untagged", "MainCamera"})
        if (std::find(tags.begin(), tags.end(), builtIn) == tags.end()) tags.emplace_back(builtIn);
    Tags() = std::move(tags);
}

bool TagManager::IsDefined(std::string_view tag) {
    // An empty list means that no tags were set yet, and then every tag passes.
    return Tags().empty() || std::find(Tags().begin(), Tags().end(), tag) != Tags().end();
}

const std::vector<std::string>& TagManager::tags() { return Tags(); }

void TagManager::SetProjectLayers(const std::vector<std::pair<int, std::string>>& layers) {
    // Starting from the engine's names drops earlier project layers and reserves the engine's own.
    // A throw below leaves the old layers in force.
    LayerNames names = EngineLayers();
    for (const auto& [layer, name] : layers) {
        if (layer < kFirstProjectLayer || layer >= kLayerCount)
            throw std::logic_error("project layer '" + name + "' must be in 8-31");
        // Both name and number must be new: "Enemy" on 8 and 9 throws, and so do two names for 8.
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end() || !names[layer].empty())
            throw std::logic_error("project layer '" + name + "' is empty or given twice");
        names[layer] = name;
    }
    Layers() = std::move(names);
}

std::string TagManager::LayerName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Layers()[layer] : std::string();
}

int TagManager::LayerOfName(std::string_view name) {
    // Otherwise an empty name would match layer 3, which is unnamed.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Layers()[i] == name) return i;
    return -1;
}

}  // namespace engine
