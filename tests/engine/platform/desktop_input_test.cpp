/*
 * Feeds made-up SDL events to DesktopInput one frame at a time and checks the engine events that
 * come out, then loads the recording through ScriptedInput and expects the same events at the same
 * times. The fixture's Frame calls Handle, BeginFrame and Poll in that order and keeps each poll
 * with its time for the replay to be compared with. The tests after the fixture's own give text
 * straight to the script parser and the recorder.
 */
#include "engine/platform/desktop_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/input/scripted_input.h"
#include "engine/platform/input_recorder.h"

namespace {

using engine::InputEvent;
using engine::InputEvents;
using engine::InputRecorder;

// Keys are told apart by scancode, the physical position, since the keycode is not filled in.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Events are compared as recorder lines, which keeps failures readable. The flag passed to Line is
// true for axes and for actions whose name begins with "Move": those print a number, as in
// "MoveHorizontal 1", where others print "down" or "up".
std::vector<std::string> Lines(double time, const InputEvents& events) {
    std::vector<std::string> out;
    for (const InputEvent& e : events)
        out.push_back(InputRecorder::Line(time, e, e.target == InputEvent::Target::Axis ||
                                                       (e.target == InputEvent::Target::Action && e.name.rfind("Move", 0) == 0)));
    return out;
}

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("desktop-input-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // input that failed to open.
        ASSERT_TRUE(input_.Open(std::string(SOURCE_DIR) + "/scenes/input.json", (dir_ / "rec.txt").string(), error))
            << error;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // One frame: the events handled since the last, delivered at the frame's poll.
    std::vector<std::string> Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input_.Handle(e, 1280, 720);
        // BeginFrame gets the time before the step and Poll the time after it. Events handled
        // ahead of the first frame are therefore delivered at 1/60, not at 0.
        input_.BeginFrame(time_, step_);
        time_ += step_;
        InputEvents out;
        input_.Poll(time_, out);
        polled_.push_back({time_, out});
        return Lines(time_, out);
    }
    std::filesystem::path dir_;
    engine::DesktopInput input_;
    // time_ is the sum of the steps so far. A test may change step_ between frames to imitate
    // uneven frame times.
    double time_ = 0.0, step_ = 1.0 / 60.0;
    std::vector<std::pair<double, InputEvents>> polled_;
};

TEST_F(DesktopInputTest, KeysDriveTheirBindingsAndTheKeyboardBecomesTheLastActiveController) {
    std::vector<std::string> f = Frame({Key(SDL_SCANCODE_SPACE, true), Key(SDL_SCANCODE_SPACE, true, true)});
    // Compares just the end of each line, because a line begins with its time. It holds f by
    // reference, so after each assignment it searches the newest frame.
    auto has = [&](const std::string& tail) {
        for (const auto& l : f)
            if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has(" key Space down"));
    EXPECT_TRUE(has(" player0 Jump down"));
    EXPECT_TRUE(has(" button Jump down"));
    EXPECT_TRUE(has(" controller0 Keyboard down"));
    EXPECT_EQ(f.size(), 4u) << "a key repeat adds nothing";

    // Both sides of an axis held cancel out; letting one go gives the other.
    f = Frame({Key(SDL_SCANCODE_D, true)});
    EXPECT_TRUE(has(" player0 MoveHorizontal 1"));
    // D is still held from the frame before, so the two sides add up to 1 - 1 = 0. This needs key
    // state that lasts across frames.
    f = Frame({Key(SDL_SCANCODE_A, true)});
    EXPECT_TRUE(has(" player0 MoveHorizontal 0"));
    f = Frame({Key(SDL_SCANCODE_D, false)});
    EXPECT_TRUE(has(" player0 MoveHorizontal -1"));
    // Player two's key set.
    f = Frame({Key(SDL_SCANCODE_RCTRL, true)});
    EXPECT_TRUE(has(" player1 Jump down"));
    EXPECT_TRUE(has(" controller1 Keyboard down"));
    // A key the engine does not know is ignored.
    EXPECT_TRUE(Frame({Key(SDL_SCANCODE_CAPSLOCK, true)}).empty());
}

TEST_F(DesktopInputTest, TheRecordingReadsBackAsTheSameEventsAndSteps) {
    step_ = 0.0173;  // a wall-clock step, not a round one
    Frame({Key(SDL_SCANCODE_W, true), Key(SDL_SCANCODE_SPACE, true)});
    step_ = 0.031;
    // A frame without events still moves the clock, so its step has to be recorded for the times
    // after it to match.
    Frame({});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 320;
    move.motion.y = 180;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    Frame({move, click, Key(SDL_SCANCODE_SPACE, false)});
    std::string error;
    // The recording must be finished before the same file is loaded below.
    ASSERT_TRUE(input_.FinishRecording(error)) << error;

    auto script = engine::ScriptedInput::Load((dir_ / "rec.txt").string(), error);
    ASSERT_TRUE(script) << error;
    double t = 0.0;
    for (const auto& [time, events] : polled_) {
        // Adds the steps in the order Frame did, giving about 0.0173, 0.0483 and 0.0793. The
        // comparison is exact, so a step rounded when written to the file would fail it.
        double step = script->StepAt(t, 1.0 / 60.0);
        t += step;
        ASSERT_EQ(t, time) << "the replayed clock lands on the recorded poll exactly";
        InputEvents replayed;
        script->Poll(t, replayed);
        EXPECT_EQ(Lines(t, replayed), Lines(time, events));
    }
    // The pointer, in screen pixels from the bottom-left.
    const InputEvent* m = nullptr;
    for (const InputEvent& e : polled_.back().second)
        if (e.target == InputEvent::Target::MouseMove) m = &e;
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->position.x, 320.0f);
    // SDL counts y down from the top, so 180 in a window 720 high becomes 720 - 180 = 540.
    EXPECT_FLOAT_EQ(m->position.y, 540.0f);
}

TEST(ScriptedInputClock, StepLinesAreCheckedAndWithoutThemTheStepStays) {
    std::string error;
    auto plain = engine::ScriptedInput::Parse("0 key Space down\n", "plain", error);
    ASSERT_TRUE(plain) << error;
    // With no step lines, the caller's own step comes back unchanged.
    EXPECT_EQ(plain->StepAt(0.5, 0.02), 0.02);
    // In turn: a zero step, one too long, an unknown word, a negative time and a missing value.
    // Each error has to begin with the script's name and the line number.
    for (const char* bad : {"0 clock step 0", "0 clock step 2", "0 clock tick 0.1", "-1 clock step 0.1", "0 clock step"}) {
        EXPECT_FALSE(engine::ScriptedInput::Parse(bad, "rec", error)) << bad;
        EXPECT_EQ(error.rfind("rec:1: ", 0), 0u) << error;
    }
    // The lines stand out of time order on purpose: lookup goes by time. The step is 0.05 from
    // time 0 and 0.025 from 0.05 on, and the last one stays in force at 0.075.
    auto rec = engine::ScriptedInput::Parse("0.05 clock step 0.025\n0 clock step 0.05\n", "rec", error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->StepAt(0.0, 1.0), 0.05);
    EXPECT_EQ(rec->StepAt(0.05, 1.0), 0.025);
    EXPECT_EQ(rec->StepAt(0.075, 1.0), 0.025);
}

TEST(InputRecorder, NamesWithSpacesBecomeOneWord) {
    // Fields of a script line are separated by spaces, so a name must be a single word. The space
    // and the # each turn into an underscore, which gives two in a row before the 2.
    EXPECT_EQ(InputRecorder::ScriptName("Xbox 360 Controller #2"), "Xbox_360_Controller__2");
    EXPECT_EQ(InputRecorder::Line(0.5, InputEvent::ControllerUse(0, 1, "Pad One", engine::ControllerType::Joystick, false),
                                  false),
              "0.5 controller1 Pad_One up");
}

}  // namespace
