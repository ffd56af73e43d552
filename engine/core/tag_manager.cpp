#include "engine/core/tag_manager.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}
}  // namespace

void TagManager::SetTags(std::vector<std::string> tags) {
    for (const char* builtIn : {"Untagged", "MainCamera"})
        if (std::find(tags.begin(), tags.end(), builtIn) == tags.end()) tags.emplace_back(builtIn);
    Tags() = std::move(tags);
}

bool TagManager::IsDefined(std::string_view tag) {
    return Tags().empty() || std::find(Tags().begin(), Tags().end(), tag) != Tags().end();
}

const std::vector<std::string>& TagManager::tags() { return Tags(); }

}  // namespace engine
