#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace engine {

// Which keys drive which input on a desktop (scenes/input.json):
//   {"actions": {"player0": {"Jump": {"button": "Space"},
//                            "MoveHorizontal": {"axis": ["A", "D"]}}, "player1": {...}},
//    "buttons": {"Submit": ["Return", "KeypadEnter"]},
//    "axes": {"MoveVertical": [["S", "DownArrow"], ["W", "UpArrow"]]}}
// A button is a key name or a list of them (any one presses it); an axis is [negative, positive],
// each side a key name or a list. Every section is optional; anything else is refused.
class InputBindings {
public:
    struct Binding {
        enum class Kind { Button, Axis };
        Kind kind = Kind::Button;
        std::vector<KeyCode> keys;          // a button's keys, or an axis's positive side
        std::vector<KeyCode> negativeKeys;  // an axis's negative side
    };
    using Bindings = std::map<std::string, Binding, std::less<>>;

    static std::optional<InputBindings> Load(const std::string& path, std::string& error);
    // `name` is the file name that error messages carry: "name: actions.player0.Jump: ...".
    static std::optional<InputBindings> Parse(std::string_view text, std::string_view name,
                                              std::string& error);

    // Input-kit actions of player 0 or 1 (empty for any other id).
    const Bindings& actions(int player) const;
    // The engine's own buttons and axes.
    const Bindings& buttons() const { return buttons_; }
    const Bindings& axes() const { return axes_; }

private:
    Bindings actions_[2];
    Bindings buttons_;
    Bindings axes_;
};

}  // namespace engine
