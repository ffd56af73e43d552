#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The tag and layer lists of the project. Scene files may only use tags from it, once it is
// set, and only named layers.
class TagManager {
public:
    static void SetTags(std::vector<std::string> tags);
    static bool IsDefined(std::string_view tag);
    static const std::vector<std::string>& tags();

    // Layers 0-31. The engine names 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
    // 4 "Water" and 5 "UI"; the project names its own from 8 on.
    static constexpr int kLayerCount = 32;
    static constexpr int kFirstProjectLayer = 8;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    // Replaces the project's layers (a layer below 8, past 31 or a name used twice is a
    // programming error and throws).
    static void SetProjectLayers(const std::vector<std::pair<int, std::string>>& layers);
    static std::string LayerName(int layer);
    static int LayerOfName(std::string_view name);  // -1 if none
};

}  // namespace engine
