// The GUI's events per frame, buttons and sliders driven by the scripted pointer.
#include <stdexcept>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "tests/engine/gui/gui_probe.h"

using namespace engine;

namespace {

using Types = std::vector<EventType>;

class GuiEventsTest : public guitest::GuiTest {};

TEST_F(GuiEventsTest, OnGuiRunsOncePerEventLayoutFirstThenInputThenRepaint) {
    Types a, b;
    // This probe is created first and so runs first, and its list shows the order of events. The
    // one below is only counted at the end and then switched off.
    Probe("a", [&] { a.push_back(Type()); });
    auto pb = Probe("b", [&] { b.push_back(Type()); });
    Step();
    EXPECT_EQ(a, (Types{EventType::Layout, EventType::Repaint}));
    a.clear();
    GuiInput::ScriptClick(Vector2(5, 5));
    GuiInput::ScriptKey(KeyCode::H);
    Step();
    const Types withInput = {EventType::Layout, EventType::MouseDown, EventType::MouseUp,
                             EventType::KeyDown, EventType::KeyUp, EventType::Repaint};
    EXPECT_EQ(a, withInput);
    // Two calls in the first frame (layout and repaint) plus six in the second.
    EXPECT_EQ(b.size(), 8u);  // both frames
    // Disabled and inactive behaviours are not called.
    a.clear();
    b.clear();
    // The two ways to silence a behaviour are tried in one frame: one probe has its component
    // disabled, the other has its whole game object deactivated.
    pb->setEnabled(false);
    GameObject::Find("a")->SetActive(false);
    Step();
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    // An event is current only while OnGUI is being called, so nothing is left behind after the
    // frame.
    EXPECT_EQ(Event::current(), nullptr);
}

// OnGUI runs from a list that follows behaviours as they switch, also in the middle of an event.
TEST_F(GuiEventsTest, OnGuiFollowsBehavioursSwitchedDuringTheFrame) {
    std::vector<std::string> calls;
    bool switchOff = false;
    // Declared ahead of the first probe because that probe's lambda captures it by reference. It
    // is assigned below, before any frame runs, and is only read once switchOff is set.
    Ref<guitest::GuiProbe> second;
    Probe("first", [&] {
        calls.push_back("first");
        if (switchOff) second->gameObject().SetActive(false);
    });
    second = Probe("second", [&] { calls.push_back("second"); });
    auto third = Probe("third", [&] { calls.push_back("third"); });
    using Calls = std::vector<std::string>;
    Step();
    EXPECT_EQ(calls, (Calls{"first", "second", "third", "first", "second", "third"}));

    calls.clear();
    switchOff = true;
    Step();
    // The switch happens in the first probe's layout call, so the second misses even that same
    // layout event, not just the ones after it.
    EXPECT_EQ(calls, (Calls{"first", "third", "first", "third"})) << "switched off by an earlier OnGUI";
    calls.clear();
    switchOff = false;
    second->gameObject().SetActive(true);
    // Destruction is deferred: the third probe still gets both the layout and the repaint of the
    // coming frame and is missing only from the one after.
    Object::Destroy(third);
    Step();
    EXPECT_EQ(calls, (Calls{"first", "second", "third", "first", "second", "third"})) << "destroyed at the frame's end";
    calls.clear();
    Step();
    EXPECT_EQ(calls, (Calls{"first", "second", "first", "second"})) << "back in scene order; the destroyed one gone";
}

TEST_F(GuiEventsTest, EventsCarryThePointerAndTheKey) {
    std::vector<Vector2> positions;
    // Starts as a key that the script never sends, so the check below passes only if a KeyDown
    // event really arrived.
    KeyCode key = KeyCode::A;
    Probe("p", [&] {
        positions.push_back(Event::current()->mousePosition());
        if (Type() == EventType::KeyDown) key = Event::current()->keyCode();
    });
    GuiInput::ScriptClick(Vector2(30, 40));
    GuiInput::ScriptKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(key, KeyCode::Escape);
    for (const Vector2& p : positions) EXPECT_EQ(p, Vector2(30, 40));  // layout and repaint too
}

TEST_F(GuiEventsTest, GuiCallsOutsideOnGuiThrow) {
    // No frame is running here, so there is no current event for the controls to work on, and they
    // throw rather than return a value.
    EXPECT_THROW(GUI::Label(Rect(0, 0, 10, 10), "x"), std::logic_error);
    EXPECT_THROW(GUI::Button(Rect(0, 0, 10, 10), "x"), std::logic_error);
}

// ---- Buttons

struct ButtonLog {
    int fired = 0;
    // The raw type of the event in each call where the button returned true.
    std::vector<EventType> firedIn;
};

class GuiButtonTest : public guitest::GuiTest {
protected:
    // Covers x from 100 up to 180 and y from 100 up to 120. The right edge itself counts as
    // outside, so x = 179 still hits and x = 180 misses.
    const Rect rect{100, 100, 80, 20};
    ButtonLog log;
    void SetUp() override {
        // The base set-up starts the fresh run, so it has to come before the probe that is to live
        // in that run.
        GuiTest::SetUp();
        Probe("menu", [this] {
            // This runs for every event of the frame, not once per frame, so the counter would
            // also catch a button that returned true in more than one event.
            if (GUI::Button(rect, "Start")) {
                ++log.fired;
                // The button has used the event by now, so the raw type is logged: it still tells
                // which kind of event made the button fire.
                log.firedIn.push_back(Event::current()->rawType());
            }
        });
    }
};

TEST_F(GuiButtonTest, AClickInsideFiresOnceOnTheRelease) {
    GuiInput::ScriptClick(Vector2(110, 110));
    Step();
    EXPECT_EQ(log.fired, 1);
    EXPECT_EQ(log.firedIn, (Types{EventType::MouseUp}));
    // Two more frames without input show that the click is not reported again.
    Step(2);
    EXPECT_EQ(log.fired, 1);
}

TEST_F(GuiButtonTest, PressAndReleaseMustBothBeInside) {
    struct Case {
        Vector2 press, release;
        int fired;
    } cases[] = {
        {{110, 110}, {179, 119}, 1},
        {{110, 110}, {180, 110}, 0},  // released on the right edge, which is outside
        {{10, 10}, {110, 110}, 0},    // pressed outside
        {{99, 110}, {110, 110}, 0},
    };
    for (const Case& c : cases) {
        // All cases share one fixture and one button, so the log is cleared each time. Each case
        // also ends with a release, which leaves no press held for the next one.
        log = {};
        GuiInput::ScriptPress(c.press);
        GuiInput::ScriptRelease(c.release);
        Step();
        EXPECT_EQ(log.fired, c.fired) << c.press.x << "," << c.press.y << " -> " << c.release.x;
    }
}

TEST_F(GuiButtonTest, APressHeldAcrossFramesFiresOnTheReleaseFrame) {
    GuiInput::ScriptPress(Vector2(110, 110));
    // The press arrives in the first of these frames and is merely held in the other two.
    Step(3);
    EXPECT_EQ(log.fired, 0);
    EXPECT_TRUE(GuiRecorder::LastFrame().at(0).active);  // drawn pressed meanwhile
    // The release point differs from the press point. Only being inside the rect matters, not
    // being at the same place.
    GuiInput::ScriptRelease(Vector2(120, 115));
    Step();
    EXPECT_EQ(log.fired, 1);
    EXPECT_FALSE(GuiRecorder::LastFrame().at(0).active);
}

TEST_F(GuiButtonTest, AUsedClickReachesNoLaterButton) {
    int behind = 0, later = 0;
    // Drawn after the menu's button in the same OnGUI and in a later behaviour, on the same rect.
    auto& menu = *GameObject::Find("menu")->GetComponent<guitest::GuiProbe>();
    // Copied out before draw is replaced, and captured by value below. Calling menu.draw from
    // inside the new function would call that function itself without end.
    auto first = menu.draw;
    menu.draw = [&, first] {
        first();
        if (GUI::Button(rect, "Behind")) ++behind;
    };
    Probe("later", [&] {
        if (GUI::Button(rect, "Later")) ++later;
    });
    GuiInput::ScriptClick(Vector2(110, 110));
    Step();
    EXPECT_EQ(log.fired, 1);
    // The first button uses both the press and the release, so the two others on the same rect
    // never see a click, whether they share its OnGUI or not.
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(later, 0);
}

TEST_F(GuiButtonTest, ADisabledButtonIgnoresClicksAndDrawsDisabled) {
    auto& menu = *GameObject::Find("menu")->GetComponent<guitest::GuiProbe>();
    auto first = menu.draw;
    menu.draw = [first] {
        // Has to come before the wrapped call, since the flag applies to the controls drawn after
        // it.
        GUI::setEnabled(false);
        first();
    };
    GuiInput::ScriptClick(Vector2(110, 110));
    Step();
    EXPECT_EQ(log.fired, 0);
    // A disabled button is still recorded; only its enabled flag differs.
    ASSERT_EQ(GuiRecorder::LastFrame().size(), 1u);
    EXPECT_FALSE(GuiRecorder::LastFrame()[0].enabled);
}

// ---- Sliders

class GuiSliderTest : public guitest::GuiTest {
protected:
    // Range 1..100 over x = 10..135 (the default slider style has no padding).
    const Rect rect{10, 500, 125, 20};
    float value = 40;
    void SetUp() override {
        GuiTest::SetUp();
        // The result is fed back as the next call's input, so a change made during one event is
        // what the following events, including the repaint, start from.
        Probe("panel", [this] { value = GUI::HorizontalSlider(rect, value, 1, 100); });
    }
};

TEST_F(GuiSliderTest, APressMapsThePointerAcrossTheRange) {
    struct Case {
        float x;
        float expected;
    } cases[] = {{10, 1}, {72.5f, 50.5f}, {35, 20.8f}, {134.9f, 99.9208f},
                 {135, 99.9208f}};  // the right edge is outside: no change
    // The expected values follow 1 + 99 * (x - 10) / 125: x = 35 gives 1 + 99 * 0.2 = 20.8. The
    // order of the cases matters, because the last one expects the value that the case before it
    // left behind.
    for (const Case& c : cases) {
        GuiInput::ScriptClick(Vector2(c.x, 510));
        Step();
        EXPECT_NEAR(value, c.expected, 1e-3f) << c.x;
    }
}

TEST_F(GuiSliderTest, WithoutAPressOnItTheValueIsReturnedUnchanged) {
    // The slider clamps only what it computes from the pointer, so a value from outside the range
    // passes through until the slider is pressed.
    value = 500;  // even out of range
    Step();
    GuiInput::ScriptClick(Vector2(72.5f, 530));  // below the rect
    // This point is over the slider, but no button is held any more, so the move must not count as
    // a drag.
    GuiInput::ScriptMove(Vector2(80, 510));
    Step();
    EXPECT_EQ(value, 500);
}

TEST_F(GuiSliderTest, ADragFollowsThePointerUntilReleasedAndClampsAtTheEnds) {
    GuiInput::ScriptPress(Vector2(35, 510));
    Step();
    EXPECT_NEAR(value, 20.8f, 1e-3f);
    GuiInput::ScriptMove(Vector2(72.5f, 300));  // a drag keeps going off the rect
    Step();
    EXPECT_NEAR(value, 50.5f, 1e-3f);
    // x = 400 would map to about 309.9, far past the end, so the result is held at exactly 100.
    GuiInput::ScriptMove(Vector2(400, 510));
    Step();
    EXPECT_EQ(value, 100);
    GuiInput::ScriptRelease(Vector2(400, 510));
    // Queued after the release in the same frame. If the drag were still going on, x = 10 would
    // pull the value down to 1.
    GuiInput::ScriptMove(Vector2(10, 510));
    Step();
    EXPECT_EQ(value, 100);
}

TEST_F(GuiSliderTest, TheThumbIsDrawnAtTheValue) {
    value = 50.5f;
    Step();
    const auto& frame = GuiRecorder::LastFrame();
    // The slider's body is recorded first and its thumb after it, so the thumb is drawn on top.
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, GuiDrawKind::Slider);
    EXPECT_EQ(frame[1].kind, GuiDrawKind::SliderThumb);
    // Vertically the thumb is centred in the rect as well: 500 + (20 - 12) / 2 = 504.
    EXPECT_EQ(frame[1].rect, Rect(67.5f, 504, 10, 12));  // centred on x = 72.5, 10 x 12 thumb
    EXPECT_EQ(frame[1].value, 50.5f);
}

// ---- The engine's pointer (input scripts: screen pixels from the bottom-left) as GUI events.

class GuiScriptedPointerTest : public GuiButtonTest {
protected:
    std::vector<std::pair<EventType, Vector2>> seen;
    void SetUp() override {
        GuiButtonTest::SetUp();
        // Created after the menu's probe and therefore called after it, so it logs only the mouse
        // events that the button has left unused.
        Probe("watch", [this] {
            if (Event::current()->isMouse()) seen.emplace_back(Type(), Event::current()->mousePosition());
        });
    }
    // Runs the script for one second, 60 frames of 1/60 s. Script times count from the start of
    // the run, not from this call, so a second script in the same test has to begin after 1.0.
    void Play(const char* text) {
        std::string error;
        auto script = ScriptedInput::Parse(text, "pointer.txt", error);
        // A failed assertion only returns from this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(script) << error;
        InputSystem::AddSource(std::make_unique<ScriptedInput>(std::move(*script)));
        Step(60);
    }
};

TEST_F(GuiScriptedPointerTest, AScriptedClickPressesTheGuiButtonAtTheFlippedPoint) {
    // GUI (110, 110) is screen (110, 720 - 110).
    Play("0.1 mouse move 110 610\n0.2 mouse left down\n0.3 mouse left up\n");
    EXPECT_EQ(log.fired, 1);
    EXPECT_EQ(log.firedIn, (Types{EventType::MouseUp}));
    // The menu's button uses the press and the release; the watcher, drawn later, sees the move.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(EventType::MouseMove, Vector2(110, 110)));
}

TEST_F(GuiScriptedPointerTest, UnflippedPointsMissAndDragsOutsideDoNotClick) {
    Play("0.1 mouse move 110 110\n0.2 mouse left down\n0.3 mouse left up\n");  // GUI (110, 610)
    EXPECT_EQ(log.fired, 0);
    // The missed click left its move, press and release in the list, as no button used them.
    seen.clear();
    // Pressed at GUI (110, 110), on the button, then dragged to GUI (300, 420) and released there.
    Play("1.1 mouse move 110 610\n1.2 mouse left down\n1.3 mouse move 300 300\n1.4 mouse left up\n");
    EXPECT_EQ(log.fired, 0);
    // The press is the button's; the drag and the release outside reach no later behaviour either.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, EventType::MouseMove);
}

TEST_F(GuiScriptedPointerTest, AHeldButtonMakesMovesDrags) {
    Play("0.1 mouse move 10 710\n0.2 mouse right down\n0.3 mouse move 20 700\n0.4 mouse right up\n");
    std::vector<EventType> types;
    for (auto& [type, at] : seen) types.push_back(type);
    EXPECT_EQ(types, (Types{EventType::MouseMove, EventType::MouseDown, EventType::MouseDrag, EventType::MouseUp}));
    // Screen (20, 700) flips to GUI (20, 720 - 700).
    EXPECT_EQ(seen[2].second, Vector2(20, 20));
}

}  // namespace
