/*
 * Turns a JSON document into key bindings and refuses it at the first problem. Load reads the file
 * and hands its text to Parse, which walks the sections; ParseSection runs a given parser on each
 * named entry, and ParseKeys does the final step from names to key codes. The helpers throw
 * BindingError, which Parse catches and turns into the error text, so callers see an empty
 * optional instead.
 */
#include "engine/input/input_bindings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_parser.h"
#include "engine/core/text_file.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside this file only: the first problem found, with the item it was found in.
struct BindingError {
    // A path into the document, extended at each level, such as "actions.player0.Jump.button".
    std::string item;
    std::string what;
};

// A single name and a list of one give the same result. The returned list is never empty, and it
// keeps the order and any repeats of the document.
std::vector<KeyCode> ParseKeys(const json& value, const std::string& item) {
    std::vector<KeyCode> keys;
    auto add = [&](const json& name) {
        if (!name.is_string()) throw BindingError{item, "a key name must be a string"};
        std::optional<KeyCode> key = KeyCodeFromName(name.get<std::string>());
        if (!key) throw BindingError{item, "unknown key name '" + name.get<std::string>() + "'"};
        keys.push_back(*key);
    };
    if (value.is_array()) {
        if (value.empty()) throw BindingError{item, "an empty list of keys"};
        for (const json& name : value) add(name);
    } else {
        add(value);
    }
    return keys;
}

InputBindings::Binding ParseButton(const json& value, const std::string& item) {
    return {InputBindings::Binding::Kind::Button, ParseKeys(value, item), {}};
}

InputBindings::Binding ParseAxis(const json& value, const std::string& item) {
    if (!value.is_array() || value.size() != 2)
        throw BindingError{item, "an axis is [negative keys, positive keys]"};
    // The document puts the negative side first, while Binding holds the positive side in `keys`,
    // so the indices cross: ["A", "D"] gives keys {D} and negativeKeys {A}.
    return {InputBindings::Binding::Kind::Axis, ParseKeys(value[1], item + "[1]"),
            ParseKeys(value[0], item + "[0]")};
}

// Returns its argument by reference, so a loop over items() walks the caller's document and not a
// temporary copy.
const json& AsObject(const json& value, const std::string& item) {
    if (!value.is_object()) throw BindingError{item, "expected an object"};
    return value;
}

// Shared by all sections; `parse` decides what form an entry may take, and its item path gains the
// entry's name.
InputBindings::Bindings ParseSection(const json& section, const std::string& item,
                                     InputBindings::Binding (*parse)(const json&,
                                                                     const std::string&)) {
    InputBindings::Bindings bindings;
    for (const auto& [name, value] : AsObject(section, item).items()) {
        if (name.empty()) throw BindingError{item, "an empty name"};
        bindings[name] = parse(value, item + "." + name);
    }
    return bindings;
}

InputBindings::Binding ParseAction(const json& value, const std::string& item) {
    // The size check refuses an action with both "button" and "axis", so the order of the tests
    // below does not matter.
    if (!value.is_object() || value.size() != 1 ||
        (!value.contains("button") && !value.contains("axis")))
        throw BindingError{item, R"(expected {"button": keys} or {"axis": [negative, positive]})"};
    if (value.contains("button")) return ParseButton(value.at("button"), item + ".button");
    return ParseAxis(value.at("axis"), item + ".axis");
}

}  // namespace

// `error` is written only on failure, here or in Parse.
std::optional<InputBindings> InputBindings::Load(const std::string& path, std::string& error) {
    std::string why;
    auto text = TextFile::Read(path, why);
    if (!text) {
        error = path + ": cannot open the input bindings (" + why + ")";
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

std::optional<InputBindings> InputBindings::Parse(std::string_view text, std::string_view name,
                                                  std::string& error) {
    JsonParseError problem;
    std::optional<json> parsed = JsonParser::Parse(text, problem);
    if (!parsed) {
        const std::string where = JsonParser::PathText(problem.path);
        // Syntax errors are reported without a place in the document; other problems get their
        // path in front when there is one.
        error = std::string(name) + ": " +
                (problem.syntax ? "not valid JSON: " + problem.what : (where.empty() ? "" : where + ": ") + problem.what);
        return std::nullopt;
    }
    const json& doc = *parsed;

    // Filled section by section. A section that is absent stays empty, and a failure drops
    // everything read so far.
    InputBindings bindings;
    try {
        for (const auto& [key, value] : AsObject(doc, "the document").items()) {
            if (key == "actions") {
                for (const auto& [player, actions] : AsObject(value, "actions").items()) {
                    std::string item = "actions." + player;
                    // The id is also the index into actions_, so another player needs a larger
                    // array and a wider range check in actions().
                    int id = player == "player0" ? 0 : player == "player1" ? 1 : -1;
                    if (id < 0) throw BindingError{item, "unknown player (player0 or player1)"};
                    bindings.actions_[id] = ParseSection(actions, item, ParseAction);
                }
            } else if (key == "buttons") {
                bindings.buttons_ = ParseSection(value, "buttons", ParseButton);
            } else if (key == "axes") {
                bindings.axes_ = ParseSection(value, "axes", ParseAxis);
            } else {
                throw BindingError{key, "unknown section (actions, buttons, axes)"};
            }
        }
    } catch (const BindingError& e) {
        error = std::string(name) + ": " + e.item + ": " + e.what;
        return std::nullopt;
    }
    return bindings;
}

const InputBindings::Bindings& InputBindings::actions(int player) const {
    // Static, so the returned reference stays valid for ids without bindings.
    static const Bindings none;
    return player == 0 || player == 1 ? actions_[player] : none;
}

}  // namespace engine
