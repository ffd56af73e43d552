/*
 * Checks the parser that turns script text into a time-ordered list of input events, without
 * polling any of them. One table pairs single lines with the event they must give, and another
 * pairs bad lines with the reason that must appear in the error. The remaining tests cover what
 * depends on more than one line or on the surroundings: sorting, reading from disk, and checking
 * names against a set of bindings.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/scripted_input.h"

using engine::ControllerType;
using engine::InputEvent;
using engine::InputEvents;
using engine::KeyCode;
using engine::ScriptedInput;
using Target = engine::InputEvent::Target;

namespace {

// Parses text that should be valid and returns its events, or an empty list after recording a
// failure. It uses EXPECT because ASSERT macros return without a value and so do not compile in a
// function that returns one.
InputEvents ParseOk(std::string_view text) {
    std::string error;
    auto script = ScriptedInput::Parse(text, "moves.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? script->events() : InputEvents{};
}

// ---- Lines that are read.

struct GoodLine {
    const char* line;
    InputEvent event;
};
void PrintTo(const GoodLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, BecomeOneEvent) {
    InputEvents events = ParseOk(GetParam().line);
    // Has to be an ASSERT, since events[0] is read next.
    ASSERT_EQ(events.size(), 1u);
    const InputEvent& got = events[0];
    const InputEvent& want = GetParam().event;
    // Time is compared as a double and value as a float, each within a few units in the last
    // place, so 1e-1 matches 0.1f.
    EXPECT_DOUBLE_EQ(got.time, want.time);
    EXPECT_EQ(got.target, want.target);
    EXPECT_EQ(got.name, want.name);
    EXPECT_FLOAT_EQ(got.value, want.value);
    // The remaining fields are compared only for the targets that use them, so a field that does
    // not apply to a line cannot fail its row.
    if (want.target == Target::Action || want.target == Target::Controller) {
        EXPECT_EQ(got.player, want.player);
    }
    if (want.target == Target::Key) {
        EXPECT_EQ(got.key, want.key);
    }
    if (want.target == Target::Controller) {
        EXPECT_EQ(got.controllerType, want.controllerType);
    }
    if (want.target == Target::MouseMove) {
        EXPECT_EQ(got.position, want.position);
    }
    if (want.target == Target::MouseButton) {
        EXPECT_EQ(got.mouseButton, want.mouseButton);
    }
}

// down and up stand for the values 1 and 0, and mouse left, right and middle for buttons 0, 1 and
// 2. The key H row shows that leading blanks, tabs, a trailing comment and a carriage return from
// Windows line ends are all ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodLines,
    ::testing::Values(
        GoodLine{"0.5 player0 Jump down", InputEvent::Action(0.5, 0, "Jump", 1)},
        GoodLine{"1 player1 MoveHorizontal -0.25",
                 InputEvent::Action(1, 1, "MoveHorizontal", -0.25f)},
        GoodLine{"0 button Fire1 up", InputEvent::Button(0, "Fire1", 0)},
        GoodLine{"2.5 axis MoveVertical 1e-1", InputEvent::Axis(2.5, "MoveVertical", 0.1f)},
        GoodLine{"0.25 key JoystickButton12 down",
                 InputEvent::Key(0.25, KeyCode::JoystickButton12, 1)},
        GoodLine{"  0.1\tkey H   down   # show the hint\r", InputEvent::Key(0.1, KeyCode::H, 1)},
        GoodLine{"3 controller1 Gamepad down",
                 InputEvent::ControllerUse(3, 1, "Gamepad", ControllerType::Joystick, true)},
        GoodLine{"3 controller0 Gamepad up",
                 InputEvent::ControllerUse(3, 0, "Gamepad", ControllerType::Joystick, false)},
        GoodLine{"4 controller0 Keyboard down",
                 InputEvent::ControllerUse(4, 0, "Keyboard", ControllerType::Keyboard, true)},
        GoodLine{"4 controller0 Mouse down",
                 InputEvent::ControllerUse(4, 0, "Mouse", ControllerType::Mouse, true)},
        GoodLine{"0.5 mouse move 640 360", InputEvent::MouseMove(0.5, engine::Vector2(640, 360))},
        GoodLine{"0.5 mouse move -3.5 1e3", InputEvent::MouseMove(0.5, engine::Vector2(-3.5f, 1000))},
        GoodLine{"1 mouse left down", InputEvent::MouseButton(1, 0, true)},
        GoodLine{"1 mouse right up", InputEvent::MouseButton(1, 1, false)},
        GoodLine{"1 mouse middle down  # wheel click", InputEvent::MouseButton(1, 2, true)}));

TEST(ScriptedInputParse, SkipsCommentsAndBlankLinesAndSortsStablyByTime) {
    // The sort must be stable: Jump down and Jump up share the time 1.0, and swapping them would
    // turn a tap into a release followed by a press that stays held. Run down and key H at 0.5
    // move ahead of them, also in the order written.
    InputEvents events = ParseOk(
        "# warm-up\n"
        "\n"
        "1.0 player0 Jump down   # second\n"
        "   \t\n"
        "0.5 player0 Run down\n"
        "1.0 player0 Jump up\n"
        "#1.0 player0 Jump down\n"
        "0.5 key H down");  // no newline at the end
    std::vector<std::string> order;
    // Key events carry no name, so they are listed as "key"; the others get their name and
    // direction.
    for (const auto& e : events)
        order.push_back(e.name.empty() ? "key" : e.name + (e.value != 0 ? " down" : " up"));
    EXPECT_EQ(order, (std::vector<std::string>{"Run down", "key", "Jump down", "Jump up"}));
}

TEST(ScriptedInputParse, EmptyScriptHasNoEvents) {
    EXPECT_TRUE(ParseOk("").empty());
    EXPECT_TRUE(ParseOk("# nothing yet\n\n").empty());
}

// ---- Lines that are refused, always with the file and the line.

struct BadLine {
    const char* line;
    const char* why;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRefusedWithTheFileAndLineNumber) {
    // Two lines before it (a comment and a good event), so the bad one is line 3.
    std::string text = "# header\n0 player0 Jump down\n" + std::string(GetParam().line) + "\n";
    std::string error;
    // The comment line counts towards the line number even though it gives no event, so the
    // reported number matches what an editor shows.
    EXPECT_FALSE(ScriptedInput::Parse(text, "moves.txt", error));
    EXPECT_EQ(error.rfind("moves.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

// A # cuts the line before its fields are counted, so "Jump # down" leaves three fields. Numbers
// must be finite and use up the whole field, which refuses nan, inf and 1.5x. The position 1e300
// is a valid double but too large for a float coordinate. Controllers and mouse buttons take only
// down or up, and the keyboard and mouse cannot be disconnected.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLines,
    ::testing::Values(BadLine{"0.1 player0 Jump", "expected 4 fields"},
                      BadLine{"0.1 player0 Jump down now", "expected 4 fields"},
                      BadLine{"0.1 player0 Jump # down", "expected 4 fields"},
                      BadLine{"abc player0 Jump down", "bad time 'abc'"},
                      BadLine{"-1 player0 Jump down", "bad time '-1'"},
                      BadLine{"0.1s player0 Jump down", "bad time '0.1s'"},
                      BadLine{"nan player0 Jump down", "bad time 'nan'"},
                      BadLine{"0.1 player2 Jump down", "unknown source 'player2'"},
                      BadLine{"0.1 Player0 Jump down", "unknown source 'Player0'"},
                      BadLine{"0.1 key Spacebar down", "unknown key name 'Spacebar'"},
                      BadLine{"0.1 key h down", "unknown key name 'h'"},
                      BadLine{"0.1 key JoystickButton20 down", "unknown key name"},
                      BadLine{"0.1 player0 Jump pressed", "bad value 'pressed'"},
                      BadLine{"0.1 player0 Jump DOWN", "bad value 'DOWN'"},
                      BadLine{"0.1 axis MoveVertical 1.5x", "bad value '1.5x'"},
                      BadLine{"0.1 axis MoveVertical inf", "bad value 'inf'"},
                      BadLine{"0.1 controller0 Gamepad 1", "bad value '1' for a controller"},
                      BadLine{"0.1 controller0 Keyboard up", "Keyboard is always connected"},
                      BadLine{"0.1 controller1 Mouse up", "Mouse is always connected"},
                      BadLine{"0.1 mouse", "expected TIME mouse move X Y or TIME mouse left"},
                      BadLine{"0.1 mouse move 10", "expected TIME mouse move X Y, found 4"},
                      BadLine{"0.1 mouse move 10 20 30", "expected TIME mouse move X Y, found 6"},
                      BadLine{"0.1 mouse move ten 20", "bad mouse position 'ten'"},
                      BadLine{"0.1 mouse move 10 nan", "bad mouse position 'nan'"},
                      BadLine{"0.1 mouse move 1e300 0", "bad mouse position '1e300'"},
                      BadLine{"0.1 mouse left", "expected TIME mouse move X Y or TIME mouse left"},
                      BadLine{"0.1 mouse left down now", "expected TIME mouse left down|up"},
                      BadLine{"0.1 mouse left 1", "bad value '1' for a mouse button"},
                      BadLine{"0.1 mouse Left down", "unknown mouse input 'Left'"},
                      BadLine{"0.1 mouse wheel 3", "unknown mouse input 'wheel'"},
                      BadLine{"-0.1 mouse left down", "bad time '-0.1'"},
                      BadLine{"0.1 pointer left down", "unknown source 'pointer'"}));

// ---- Files.

TEST(ScriptedInputLoad, ReadsAFileAndNamesItInErrors) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("input_script_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string good = (dir / "good.txt").string();
    std::string bad = (dir / "bad.txt").string();
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Load reads it.
    std::ofstream(good) << "0.5 player0 Jump down\n1 player0 Jump up\n";
    std::ofstream(bad) << "0.5 player0 Jump down\n1 player0 Jump\n";

    std::string error;
    auto script = ScriptedInput::Load(good, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events().size(), 2u);

    EXPECT_FALSE(ScriptedInput::Load(bad, error));
    // Load puts the path it was given in front of the line number; the second line lacks its value
    // field.
    EXPECT_EQ(error.rfind(bad + ":2: ", 0), 0u) << error;

    std::string missing = (dir / "missing.txt").string();
    // A file that cannot be opened has no line to point to, so only the path is required in the
    // message.
    EXPECT_FALSE(ScriptedInput::Load(missing, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    fs::remove_all(dir);
}

}  // namespace

namespace {

// ---- Names and numbers a script may use.

TEST(ScriptedInputParse, NamesMustBeBoundAndNumbersAreClampedAsAxes) {
    std::string error;
    // With bindings passed to Parse, the names in a script are checked against them. Jump is bound
    // for player0 only and Pause for player1 only, so that the script below can use each from the
    // other side.
    auto names = engine::InputBindings::Parse(
        R"({"actions": {"player0": {"Jump": {"button": "Space"}}, "player1": {"Pause": {"button": "P"}}},
            "buttons": {"Fire1": "LeftControl"}, "axes": {"Vertical": [["S"], ["W"]]}})",
        "input.json", error);
    ASSERT_TRUE(names) << error;
    // Actions are the input kit's, the same for both players whichever map binds them.
    auto script = ScriptedInput::Parse("0 player1 Jump down\n0 player0 Pause down\n0 button Fire1 1e39\n"
                                       "0 axis Vertical -1e39\n0 axis Vertical 0.25\n",
                                       "moves.txt", error, &*names);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events().size(), 5u);
    // All five lines have time 0, so the events keep the script's order and index 2 is the Fire1
    // line. 1e39 is beyond the largest float, about 3.4e38, yet it is clamped to 1 and not
    // refused; -1e39 becomes -1, and 0.25 is in range and unchanged.
    EXPECT_EQ(script->events()[2].value, 1.0f);
    EXPECT_EQ(script->events()[3].value, -1.0f);
    EXPECT_EQ(script->events()[4].value, 0.25f);

    struct Bad {
        const char* line;
        const char* message;
    };
    // The whole message is compared, including the list of known names that helps to spot a typo.
    // Actions, buttons and axes are looked up separately: Jump is a known action but an unknown
    // button.
    for (const Bad& b : {Bad{"0 player0 Jmp down", "moves.txt:1: unknown action 'Jmp' (Jump, Pause)"},
                         Bad{"0 button Jump down", "moves.txt:1: unknown button 'Jump' (Fire1)"},
                         Bad{"0 axis Horizontal 1", "moves.txt:1: unknown axis 'Horizontal' (Vertical)"}}) {
        EXPECT_FALSE(ScriptedInput::Parse(b.line, "moves.txt", error, &*names)) << b.line;
        EXPECT_EQ(error, b.message);
    }
    // Without bindings any name goes.
    EXPECT_TRUE(ScriptedInput::Parse("0 player0 Jmp down", "moves.txt", error));
}

}  // namespace
