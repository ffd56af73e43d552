#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The tag list of the project. Scene files may only use tags from it, once it is set.
class TagManager {
public:
    static void SetTags(std::vector<std::string> tags);
    static bool IsDefined(std::string_view tag);
    static const std::vector<std::string>& tags();
};

}  // namespace engine
