#include "engine/core/quoted_value.h"

namespace engine {

std::string QuotedValue(std::string_view value, std::size_t most) {
    if (value.size() <= most) return "'" + std::string(value) + "'";
    std::size_t cut = most;
    // Back off UTF-8 continuation bytes so the cut never splits a character.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return "'" + std::string(value.substr(0, cut)) + "...' (" + std::to_string(value.size()) + " bytes)";
}

}  // namespace engine
