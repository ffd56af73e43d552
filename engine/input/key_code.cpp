#include "engine/input/key_code.h"

#include <array>
#include <utility>

namespace engine {
namespace {

#define ENGINE_KEY_CODE_ENTRY(name) std::pair{KeyCode::name, std::string_view(#name)},
constexpr std::array kKeys{ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENTRY)};
#undef ENGINE_KEY_CODE_ENTRY

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    // The table is in enum order, so the enum's value is its index.
    auto index = static_cast<std::size_t>(key);
    return index < kKeys.size() ? kKeys[index].second : std::string_view();
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [key, keyName] : kKeys)
        if (keyName == name) return key;
    return std::nullopt;
}

}  // namespace engine
