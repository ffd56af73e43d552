/*
 * Checks that key codes and their text names convert both ways and that near misses are refused.
 * Binding files and input scripts name keys by these exact strings, so a changed name would break
 * existing data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/key_code.h"

using engine::KeyCode;
using engine::KeyCodeFromName;
using engine::KeyCodeName;

namespace {

TEST(KeyCodeNames, NamesAreTheEnumeratorsAndReadBack) {
    const std::pair<KeyCode, const char*> table[] = {
        {KeyCode::A, "A"},
        {KeyCode::H, "H"},
        {KeyCode::Z, "Z"},
        {KeyCode::Alpha0, "Alpha0"},
        {KeyCode::Alpha9, "Alpha9"},
        {KeyCode::Space, "Space"},
        {KeyCode::Return, "Return"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::JoystickButton0, "JoystickButton0"},
        {KeyCode::JoystickButton12, "JoystickButton12"},
        {KeyCode::JoystickButton13, "JoystickButton13"},
        {KeyCode::JoystickButton19, "JoystickButton19"},
    };
    // Checking both directions on each pair catches two keys that share a name as well as a
    // misspelt one.
    for (const auto& [key, name] : table) {
        EXPECT_EQ(KeyCodeName(key), name);
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
}

TEST(KeyCodeNames, OnlyExactNamesAreKnown) {
    // Matching is exact in case and spacing, with no short forms: "0" is not Alpha0, and
    // JoystickButton20 is one past the last joystick name accepted above.
    for (const char* name : {"", "h", "space", "Up Arrow", "UpArrow ", "JoystickButton20", "0"})
        EXPECT_FALSE(KeyCodeFromName(name)) << "'" << name << "'";
}

}  // namespace
