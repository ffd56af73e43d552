/*
 * Checks how JSON text becomes an InputBindings object and how malformed text is turned down. Good
 * text goes through Parse, or through Load for the bindings file in the source tree, and the tests
 * read the per-player actions, the buttons and the axes back out. Bad text comes from a table
 * whose rows all run through one parameterized test that looks at the error string.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_bindings.h"

using engine::InputBindings;
using engine::KeyCode;
using Kind = engine::InputBindings::Binding::Kind;

namespace {

TEST(InputBindings, ShippedBindingsLoad) {
    std::string error;
    // SOURCE_DIR has to be defined by the build as a string.
    auto bindings = InputBindings::Load(std::string(SOURCE_DIR) + "/scenes/input.json", error);
    ASSERT_TRUE(bindings) << error;
    EXPECT_FALSE(bindings->actions(0).empty());
    EXPECT_FALSE(bindings->actions(1).empty());
    EXPECT_FALSE(bindings->buttons().empty());
    EXPECT_FALSE(bindings->axes().empty());
}

TEST(InputBindings, ReadsButtonsAndAxesWithOneOrSeveralKeys) {
    std::string error;
    // A lone key name and a list of names are both accepted, also for each side of an axis: [["S",
    // "DownArrow"], "W"] gives two negative keys and one positive key.
    auto bindings = InputBindings::Parse(R"({
        "actions": {
            "player0": {"Jump": {"button": "Space"},
                        "MoveHorizontal": {"axis": ["A", "D"]}},
            "player1": {"Jump": {"button": ["RightControl", "JoystickButton0"]}}
        },
        "buttons": {"Submit": ["Return", "KeypadEnter"]},
        "axes": {"MoveVertical": [["S", "DownArrow"], "W"]}
    })",
                                         "input.json", error);
    ASSERT_TRUE(bindings) << error;

    const auto& jump = bindings->actions(0).at("Jump");
    EXPECT_EQ(jump.kind, Kind::Button);
    EXPECT_EQ(jump.keys, std::vector<KeyCode>{KeyCode::Space});

    // An axis keeps its second entry in keys, the field a button uses too, and its first in
    // negativeKeys, so ["A", "D"] makes A the negative side.
    const auto& move = bindings->actions(0).at("MoveHorizontal");
    EXPECT_EQ(move.kind, Kind::Axis);
    EXPECT_EQ(move.negativeKeys, std::vector<KeyCode>{KeyCode::A});
    EXPECT_EQ(move.keys, std::vector<KeyCode>{KeyCode::D});

    EXPECT_EQ(bindings->actions(1).at("Jump").keys,
              (std::vector<KeyCode>{KeyCode::RightControl, KeyCode::JoystickButton0}));
    // An action bound for player0 alone must not leak into player1's map, and asking for player 2
    // gives an empty map, not a failure.
    EXPECT_EQ(bindings->actions(1).count("MoveHorizontal"), 0u);
    EXPECT_TRUE(bindings->actions(2).empty());

    EXPECT_EQ(bindings->buttons().at("Submit").keys,
              (std::vector<KeyCode>{KeyCode::Return, KeyCode::KeypadEnter}));
    const auto& vertical = bindings->axes().at("MoveVertical");
    EXPECT_EQ(vertical.kind, Kind::Axis);
    EXPECT_EQ(vertical.negativeKeys, (std::vector<KeyCode>{KeyCode::S, KeyCode::DownArrow}));
    EXPECT_EQ(vertical.keys, std::vector<KeyCode>{KeyCode::W});
}

TEST(InputBindings, EverySectionIsOptional) {
    std::string error;
    auto bindings = InputBindings::Parse("{}", "input.json", error);
    ASSERT_TRUE(bindings) << error;
    EXPECT_TRUE(bindings->actions(0).empty());
    EXPECT_TRUE(bindings->buttons().empty());
}

struct BadDoc {
    const char* json;
    const char* why;  // after "input.json: "
};
void PrintTo(const BadDoc& c, std::ostream* os) { *os << c.json; }

class BadBindings : public ::testing::TestWithParam<BadDoc> {};

TEST_P(BadBindings, AreRefusedNamingTheFileAndTheItem) {
    std::string error;
    EXPECT_FALSE(InputBindings::Parse(GetParam().json, "input.json", error));
    // With position 0, rfind can match only at the start, so this is a prefix test. The reason is
    // searched for anywhere, which lets a row give just part of a message.
    EXPECT_EQ(error.rfind("input.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

// The expected texts spell out the path to the offending item. In the MoveVertical row 'Up' sits
// in the second key list, so the path ends in [1], counting from zero.
INSTANTIATE_TEST_SUITE_P(
    Table, BadBindings,
    ::testing::Values(
        BadDoc{R"({"actions": )", "not valid JSON"},
        BadDoc{R"([])", "the document: expected an object"},
        BadDoc{R"({"keys": {}})", "keys: unknown section"},
        BadDoc{R"({"actions": []})", "actions: expected an object"},
        BadDoc{R"({"actions": {"player2": {}}})", "actions.player2: unknown player"},
        BadDoc{R"({"actions": {"player0": {"Jump": {"button": "Spcae"}}}})",
               "actions.player0.Jump.button: unknown key name 'Spcae'"},
        BadDoc{R"({"actions": {"player0": {"Jump": "Space"}}})", "actions.player0.Jump: expected"},
        BadDoc{R"({"actions": {"player0": {"Jump": {"key": "Space"}}}})",
               "actions.player0.Jump: expected"},
        BadDoc{R"({"actions": {"player0": {"Jump": {"button": "Space", "axis": ["A", "D"]}}}})",
               "actions.player0.Jump: expected"},
        BadDoc{R"({"actions": {"player1": {"Move": {"axis": ["A"]}}}})",
               "actions.player1.Move.axis: an axis is [negative keys, positive keys]"},
        BadDoc{R"({"actions": {"player1": {"Move": {"axis": "A"}}}})",
               "actions.player1.Move.axis: an axis is"},
        BadDoc{R"({"buttons": {"Submit": ["Return", 5]}})",
               "buttons.Submit: a key name must be a string"},
        BadDoc{R"({"buttons": {"Submit": []}})", "buttons.Submit: an empty list of keys"},
        BadDoc{R"({"buttons": {"": "Return"}})", "buttons: an empty name"},
        BadDoc{R"({"axes": {"MoveVertical": [["S"], ["W", "Up"]]}})",
               "axes.MoveVertical[1]: unknown key name 'Up'"},
        BadDoc{R"({"axes": []})", "axes: expected an object"}));

}  // namespace
