/*
 * Feeds short input scripts to the input system, polls it in steps of 1/60 s and compares what the
 * button, key, mouse, axis and player queries answer on chosen frames. A test hands its text to
 * Script and then advances with RunTo, which only goes forward, so frames have to be checked in
 * ascending order. A script time lands on the first poll that has reached it: 0.1 s on frame 6,
 * but 0.11 s, which is 6.6 steps, on frame 7. The input system is static state shared by the
 * tests, and the fixture resets it before and after each one so that no script or held button
 * leaks into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/re_input.h"
#include "scripted_frames.h"

using engine::Input;
using engine::InputPlayer;
using engine::InputSystem;
using engine::KeyCode;
using engine::ReInput;

namespace {

// The three answers about one button on one frame, compared as a single value so that a mismatch
// in one of them prints all three.
struct Edges {
    bool held = false;
    bool down = false;
    bool up = false;
    bool operator==(const Edges&) const = default;
};
// gtest prints failed values through this operator. The flags come out as 1 and 0.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
constexpr Edges kIdle{false, false, false};
constexpr Edges kPressed{true, true, false};
constexpr Edges kHeld{true, false, false};
// A release frame already reads as not held, while a press frame reads as held and down together.
constexpr Edges kReleased{false, false, true};

// The player must be 0 or 1: GetPlayer returns null for other ids and the result is used
// unchecked.
Edges Action(int player, const char* action) {
    InputPlayer* p = ReInput::GetPlayer(player);
    return {p->GetButton(action), p->GetButtonDown(action), p->GetButtonUp(action)};
}

// ---- Held, went down, went up across frames, for every kind of button.

struct SourceCase {
    const char* label;
    const char* script;  // press at 0.1 s (frame 6), release at 0.3 s (frame 18)
    // Each kind of button is read through a different call, so the case carries its own reader and
    // the test body stays the same for all of them.
    std::function<Edges()> read;
};
// gtest finds this overload by argument lookup and shows the label in place of the raw bytes of
// the struct.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.label; }

class ButtonFrames : public ScriptedFrames, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(ButtonFrames, DownOnOneFrameHeldUntilReleasedUpOnOneFrame) {
    Script(GetParam().script);
    // Frames 5 and 17 are the last before each change, and 7 and 19 the first after it. Together
    // they prove that neither edge comes early nor lasts longer than one frame.
    const std::vector<std::pair<int, Edges>> expected = {
        {5, kIdle}, {6, kPressed}, {7, kHeld}, {17, kHeld}, {18, kReleased}, {19, kIdle}};
    for (const auto& [frame, edges] : expected) {
        RunTo(frame);
        EXPECT_EQ(GetParam().read(), edges) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ButtonFrames,
    ::testing::Values(
        SourceCase{"PlayerOneAction", "0.1 player0 Jump down\n0.3 player0 Jump up",
                   [] { return Action(0, "Jump"); }},
        SourceCase{"PlayerTwoAction", "0.1 player1 Pause down\n0.3 player1 Pause up",
                   [] { return Action(1, "Pause"); }},
        SourceCase{"EngineButton", "0.1 button Fire1 down\n0.3 button Fire1 up",
                   [] {
                       return Edges{Input::GetButton("Fire1"), Input::GetButtonDown("Fire1"),
                                    Input::GetButtonUp("Fire1")};
                   }},
        SourceCase{"EngineButtonByNumber", "0.1 button Submit 0.5\n0.3 button Submit 0",
                   [] {
                       // This script gives numbers in place of down and up: 0.5 has to count as a
                       // full press and 0 as the release.
                       return Edges{Input::GetButton("Submit"), Input::GetButtonDown("Submit"),
                                    Input::GetButtonUp("Submit")};
                   }},
        SourceCase{"Key", "0.1 key JoystickButton12 down\n0.3 key JoystickButton12 up",
                   [] {
                       return Edges{Input::GetKey(KeyCode::JoystickButton12),
                                    Input::GetKeyDown(KeyCode::JoystickButton12),
                                    Input::GetKeyUp(KeyCode::JoystickButton12)};
                   }},
        SourceCase{"MouseButton", "0.1 mouse right down\n0.3 mouse right up",
                   [] {
                       return Edges{Input::GetMouseButton(1), Input::GetMouseButtonDown(1),
                                    Input::GetMouseButtonUp(1)};
                   }},
        // The key codes of the mouse buttons are the mouse buttons, both ways.
        SourceCase{"MouseButtonAsKey", "0.1 mouse left down\n0.3 mouse left up",
                   [] {
                       return Edges{Input::GetKey(KeyCode::Mouse0), Input::GetKeyDown(KeyCode::Mouse0),
                                    Input::GetKeyUp(KeyCode::Mouse0)};
                   }},
        SourceCase{"KeyAsMouseButton", "0.1 key Mouse2 down\n0.3 key Mouse2 up",
                   [] {
                       return Edges{Input::GetMouseButton(2), Input::GetMouseButtonDown(2),
                                    Input::GetMouseButtonUp(2)};
                   }}),
    [](const auto& info) { return std::string(info.param.label); });

using InputFrames = ScriptedFrames;

TEST_F(InputFrames, SourcesAndPlayersDoNotShareNames) {
    // The same name is pressed for player 1 and as an engine button on one frame, so a lookup
    // shared between sources or players would show up as a press on player 0.
    Script("0.1 player1 Jump down\n0.1 button Jump down\n0.1 key H down");
    RunTo(6);
    EXPECT_EQ(Action(1, "Jump"), kPressed);
    EXPECT_EQ(Action(0, "Jump"), kIdle);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // Pressing the button Jump must not press the key J, nor the key H a button called H.
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    EXPECT_FALSE(Input::GetButton("H"));
}

// ---- Presses and releases that come closer together than one frame.

struct TapCase {
    const char* label;
    const char* script;  // player0 Jump only
    int firstFrame;
    // One entry per consecutive frame, so a press or release that is dropped, merged or late
    // shifts the list and fails.
    std::vector<Edges> frames;  // from firstFrame on
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.label; }

class QuickTaps : public ScriptedFrames, public ::testing::WithParamInterface<TapCase> {};

TEST_P(QuickTaps, EveryPressAndReleaseGetsItsOwnFrame) {
    Script(GetParam().script);
    int frame = GetParam().firstFrame;
    for (const Edges& edges : GetParam().frames) {
        RunTo(frame);
        EXPECT_EQ(Action(0, "Jump"), edges) << "frame " << frame;
        ++frame;
    }
}

// Two changes of one button due at the same poll are spread over successive frames. In
// QuickRepress, 0.21 and 0.212 s are 12.6 and 12.72 steps, both due at frame 13: the release shows
// there, the press on 14, and 15 reads held. LinesOutOfOrder shows that times, not line order,
// decide the sequence, while lines with equal times, as in TapAtOneTime, keep the order they are
// written in.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickTaps,
    ::testing::Values(
        // 0.11 and 0.112 both fall between the polls of frames 6 and 7.
        TapCase{"TapWithinOneFrame", "0.11 player0 Jump down\n0.112 player0 Jump up", 6,
                {kIdle, kPressed, kReleased, kIdle}},
        TapCase{"TapAtOneTime", "0.5 player0 Jump down\n0.5 player0 Jump up", 30,
                {kPressed, kReleased, kIdle}},
        TapCase{"LinesOutOfOrder", "0.112 player0 Jump up\n0.11 player0 Jump down", 7,
                {kPressed, kReleased, kIdle}},
        TapCase{"QuickRepress",
                "0.1 player0 Jump down\n0.21 player0 Jump up\n0.212 player0 Jump down", 13,
                {kReleased, kPressed, kHeld}},
        TapCase{"DownUpDownWithinOneFrame",
                "0.11 player0 Jump down\n0.111 player0 Jump up\n0.112 player0 Jump down", 7,
                {kPressed, kReleased, kPressed, kHeld}},
        // The held-back release of frame 7 and a new press due at frame 8 still take a frame each.
        TapCase{"HeldBackReleaseThenNewPress",
                "0.11 player0 Jump down\n0.112 player0 Jump up\n0.12 player0 Jump down", 7,
                {kPressed, kReleased, kPressed, kHeld}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(InputFrames, HeldBackReleaseDoesNotDelayOtherInputs) {
    Script("0.11 player0 Jump down\n0.112 player0 Jump up\n0.113 player0 Run down\n"
           "0.114 key H down");
    // All four lines are due at frame 7. Only the release of Jump has to wait, since its press
    // takes this frame; the later lines for Run and H still land on time.
    RunTo(7);
    EXPECT_EQ(Action(0, "Jump"), kPressed);
    EXPECT_EQ(Action(0, "Run"), kPressed);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::H));
}

// A long run of taps at one time, kept back frame after frame: each press and release still
// takes its own frame, in order, while other input and the pointer go on by their own lines.
TEST_F(InputFrames, AThousandTapsAtOneTimeTakeAFrameEachInOrder) {
    std::string script;
    for (int i = 0; i < 1000; ++i) script += "0.1 player0 Jump down\n0.1 player0 Jump up\n";
    script += "0.1 mouse left down\n0.1 mouse left up\n0.1 mouse move 5 5\n0.5 player0 Run down\n";
    Script(script);
    // The 2000 changes of Jump take frames 6 to 2005, one each, and frame 2006 is the first idle
    // one.
    for (int frame = 6; frame <= 2006; ++frame) {
        RunTo(frame);
        const int k = frame - 6;
        // Even k is a press and odd k the release after it, up to k = 1999. The assertion ends the
        // test at the first wrong frame, as the later ones would probably fail with it.
        ASSERT_EQ(Action(0, "Jump"), k == 2000 ? kIdle : k % 2 == 0 ? kPressed : kReleased) << "frame " << frame;
        if (frame == 6) EXPECT_TRUE(Input::GetMouseButtonDown(0));
        if (frame == 7) EXPECT_TRUE(Input::GetMouseButtonUp(0));
        // The pointer keeps its own queue: press on frame 6, release on 7, move on 8. It does not
        // wait for the taps of Jump.
        EXPECT_EQ(Input::mousePosition(), frame < 8 ? engine::Vector3() : engine::Vector3(5, 5, 0)) << frame;
        EXPECT_EQ(Action(0, "Run"), frame < 30 ? kIdle : frame == 30 ? kPressed : kHeld) << "frame " << frame;
    }
}

// ---- The pointer.

TEST_F(InputFrames, ThePointerMovesWhereTheScriptSaysAndPressesWhereItIs) {
    Script("0.1 mouse move 100 50\n"
           "0.2 mouse move 300.5 200\n"
           "0.2 mouse left down\n"
           "0.2 mouse move 400 250\n"  // after the press in the same poll: one frame later
           "0.5 mouse left up\n");
    // No pointer exists until the script first mentions the mouse.
    EXPECT_FALSE(InputSystem::state().pointerPresent());
    RunTo(6);
    EXPECT_TRUE(InputSystem::state().pointerPresent());
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 50, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunTo(12);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(300.5f, 200, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    using Kind = engine::InputState::PointerEvent::Kind;
    const auto& events = InputSystem::state().pointerEvents();
    // The list covers the latest poll alone: the move of frame 6 is gone, and the move to 400 250
    // is not in it yet.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Move);
    EXPECT_EQ(events[1].kind, Kind::Down);
    // The press carries the position set by the move before it in the same poll, so a click hits
    // what was under the pointer at that moment.
    EXPECT_EQ(events[1].position, engine::Vector2(300.5f, 200));
    RunTo(13);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(400, 250, 0));
    // The delayed move must not repeat the press, which is now merely held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    RunTo(30);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(3));  // no such button reads idle
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputFrames, ATapOfThePointerTakesTwoFramesAndHoldsBackLaterMoves) {
    // Both edges and the move fall between the polls of frames 6 and 7.
    Script("0.11 mouse move 10 10\n0.111 mouse left down\n0.112 mouse left up\n0.113 mouse move 20 20\n"
           "0.114 player0 Jump down");
    RunTo(7);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 10, 0));
    EXPECT_EQ(Action(0, "Jump"), kPressed);  // other input does not wait for the pointer
    RunTo(8);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release still happens at the place of the press. The move to 20 20 was due at frame 7
    // but waits behind the release, so a tap is not turned into a drag.
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 10, 0));
    RunTo(9);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(20, 20, 0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// ---- Axes.

TEST_F(InputFrames, AxisHoldsItsValueUntilTheNextLineForIt) {
    Script("0.1 player0 MoveHorizontal 0.5\n"
           "0.3 player0 MoveHorizontal -1\n"
           "0.5 player0 MoveHorizontal 0\n"
           "0.1 axis MoveVertical 1\n"
           "0.3 axis MoveVertical -0.25\n");
    InputPlayer* p = ReInput::GetPlayer(0);
    RunTo(5);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 0.0f);
    RunTo(6);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxis("MoveVertical"), 1.0f);
    RunTo(17);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxis("MoveVertical"), 1.0f);
    RunTo(18);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("MoveVertical"), -0.25f);
    // Turning from one side to the other is no new press.
    EXPECT_EQ(Action(0, "MoveHorizontal"), kHeld);
    RunTo(29);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), -1.0f);
    RunTo(30);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 0.0f);
    // Coming back to 0 is what releases an axis action.
    EXPECT_EQ(Action(0, "MoveHorizontal"), kReleased);
    // The engine's axes are not its buttons.
    EXPECT_FALSE(Input::GetButton("MoveVertical"));
}

TEST_F(InputFrames, ButtonActionReadsOneOnItsAxis) {
    Script("0.1 player0 Jump down");
    RunTo(6);
    EXPECT_EQ(ReInput::GetPlayer(0)->GetAxis("Jump"), 1.0f);
}

TEST_F(InputFrames, AnyButtonFollowsEveryHeldActionOfThePlayer) {
    Script("0.1 player0 Jump down\n0.2 player0 Jump up\n0.2 player0 MoveVertical 0.3\n"
           "0.3 player0 MoveVertical 0\n0.1 player1 Run down");
    InputPlayer* p = ReInput::GetPlayer(0);
    // On frame 12 Jump is released just as MoveVertical goes to 0.3, so the answer stays true
    // without a gap. On frame 18 player 1 still holds Run, which must not count for player 0.
    const std::vector<std::pair<int, bool>> expected = {{5, false}, {6, true}, {12, true},
                                                        {18, false}};
    for (const auto& [frame, any] : expected) {
        RunTo(frame);
        EXPECT_EQ(p->GetAnyButton(), any) << "frame " << frame;
    }
}

// ---- Controller maps.

TEST_F(InputFrames, DisabledMapsReadIdleAndShowTheCurrentStateWhenBackOn) {
    Script("0.1 player0 Jump down\n0.1 player0 MoveHorizontal 1\n0.1 player1 Jump down\n"
           "0.3 player0 Jump up\n");
    InputPlayer* p = ReInput::GetPlayer(0);
    // Switched off before the press arrives at frame 6, to show that the state is still tracked
    // underneath and only the player's answers are masked.
    p->SetAllMapsEnabled(false);
    RunTo(6);
    EXPECT_FALSE(p->mapsEnabled());
    EXPECT_EQ(Action(0, "Jump"), kIdle);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 0.0f);
    EXPECT_FALSE(p->GetAnyButton());
    EXPECT_EQ(Action(1, "Jump"), kPressed) << "the other player's maps are its own";

    p->SetAllMapsEnabled(true);
    EXPECT_EQ(Action(0, "Jump"), kPressed) << "same frame, so the press still shows";
    RunTo(7);
    EXPECT_EQ(Action(0, "Jump"), kHeld);
    EXPECT_EQ(p->GetAxis("MoveHorizontal"), 1.0f);

    p->SetAllMapsEnabled(false);
    RunTo(18);
    EXPECT_EQ(Action(0, "Jump"), kIdle);
    // The release landed on frame 18 with the maps off. One frame later its edge is over, so
    // turning them back on shows neither a held button nor a late release.
    RunTo(19);
    p->SetAllMapsEnabled(true);
    EXPECT_EQ(Action(0, "Jump"), kIdle) << "released while the maps were off";
}

// ---- When events land.

struct TimingCase {
    // Kept as text so that the script receives exactly these digits, with no rounding by a
    // conversion to a number and back.
    const char* time;
    int frame;  // first frame that sees it
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.time << " s"; }

class EventTiming : public ScriptedFrames, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(EventTiming, LandsOnTheFirstPollThatHasReachedIt) {
    Script(std::string(GetParam().time) + " key Space down");
    // Frame 1 is the first poll, so there is no earlier one to check for events landing too soon.
    if (GetParam().frame > 1) {
        RunTo(GetParam().frame - 1);
        EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "frame " << frame_;
    }
    RunTo(GetParam().frame);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "frame " << frame_;
}

// Times just off a step pick the side: 0.0167 s is 1.002 steps and waits for frame 2, 0.4999 s is
// 29.994 steps and lands on 30, 0.5001 s is 30.006 steps and lands on 31. The clock is a sum of
// rounded steps and need not be exactly 10 after 600 of them, yet frame 600 must still count as
// having reached 10 s.
INSTANTIATE_TEST_SUITE_P(OneSixtiethStep, EventTiming,
                         ::testing::Values(TimingCase{"0", 1}, TimingCase{"0.016666666666666666", 1},
                                           TimingCase{"0.0167", 2}, TimingCase{"0.5", 30},
                                           TimingCase{"0.4999", 30}, TimingCase{"0.5001", 31},
                                           TimingCase{"1", 60}, TimingCase{"10", 600}));

// ---- Players and a fresh start.

TEST_F(InputFrames, OnlyPlayersZeroAndOneExist) {
    EXPECT_EQ(ReInput::GetPlayer(-1), nullptr);
    EXPECT_EQ(ReInput::GetPlayer(2), nullptr);
    // Asserted rather than expected because the lines below dereference the players.
    ASSERT_NE(ReInput::GetPlayer(1), nullptr);
    EXPECT_EQ(ReInput::GetPlayer(0)->id(), 0);
    EXPECT_EQ(ReInput::GetPlayer(1)->id(), 1);
    // Unknown names read as idle instead of failing.
    EXPECT_EQ(Action(0, "NoSuchAction"), kIdle);
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
}

TEST_F(InputFrames, ResetStartsAFreshRunWithTheSamePlayers) {
    Script("0.1 player0 Jump down\n0.1 key H down\n0.2 controller1 Gamepad down\n"
           "0.5 player0 Run down\n");
    int calls = 0;
    ReInput::AddControllerConnectedListener([&](const engine::Controller&) { ++calls; });
    InputPlayer* p = ReInput::GetPlayer(0);
    p->SetAllMapsEnabled(false);
    RunTo(12);
    // No line connects the pad explicitly: its first input, at frame 12, is what calls the
    // listener.
    ASSERT_EQ(calls, 1);

    // Only the input system starts over. The fixture's frame count and clock run on from frame 12,
    // so the times of a script added later still count from the start of the test.
    InputSystem::Reset();
    // The player object survives a reset, so a pointer taken earlier stays usable, but its
    // disabled maps are switched on again.
    EXPECT_EQ(ReInput::GetPlayer(0), p);
    EXPECT_TRUE(p->mapsEnabled());
    EXPECT_EQ(Action(0, "Jump"), kIdle);
    EXPECT_FALSE(Input::GetKey(KeyCode::H));
    EXPECT_EQ(p->GetLastActiveController(), nullptr);
    EXPECT_EQ(ReInput::GetPlayer(1)->GetLastActiveController(), nullptr);
    EXPECT_TRUE(InputSystem::state().connectedControllers().empty());

    RunTo(30);  // the script went with the reset
    // Run was due at 0.5 s, which is frame 30, and would be held now had the old script survived.
    EXPECT_FALSE(p->GetButton("Run"));
    int callsAfterReset = 0;
    ReInput::AddControllerConnectedListener([&](const engine::Controller&) { ++callsAfterReset; });
    Script("0.6 controller1 Gamepad down");
    RunTo(36);
    EXPECT_EQ(calls, 1) << "listeners went with the reset";
    EXPECT_EQ(callsAfterReset, 1) << "the pad connects anew";
}

}  // namespace
