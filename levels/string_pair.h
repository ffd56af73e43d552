#pragma once
#include <string>
#include <utility>

namespace game {

// Two texts, set together.
class StringPair {
public:
    StringPair(std::string first, std::string second) : first(std::move(first)), second(std::move(second)) {}

    std::string first;
    std::string second;
};

}  // namespace game
