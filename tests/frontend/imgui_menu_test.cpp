// The immediate-mode menu framework: the menu's rectangle, the highlight, the input gate, one
// activation per press, the styles, pointer clicks and the refused provider.
#include <gtest/gtest.h>

#include "common/presentation_names.h"
#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui_recorder.h"
#include "frontend/imgui_menu_controller.h"
#include "tests/frontend/frontend_test.h"

using engine::Rect;
using frontend_test::At;
using frontend_test::Frames;
using frontend_test::Get;
using frontend_test::Json;
using game::ImguiMenuController;
using game::ImguiMenuPage;

namespace {

// Three buttons (the second one disabled when asked), a toggle and a back button.
class TestMenu : public engine::MonoBehaviour, public game::ImguiMenuProvider {
public:
    bool secondEnabled = true;
    bool backEnabled = true;
    bool toggled = false;
    // Counters, not flags, so that a press that activates an item twice is noticed.
    int a = 0, b = 0, c = 0, backs = 0;
    void DrawMenu(ImguiMenuPage& page, ImguiMenuController&) override {
        // The count must match the items drawn below, since the highlight wraps at it. An item's
        // index is its place in the drawing order: A 0, B 1, C 2, the toggle 3 and the back button
        // 4, which is what the tests mean by a highlight of 3.
        page.BeginWithInput(5);
        // Button returns true in the pass in which it is activated, so each sum counts
        // activations.
        a += page.Button("A");
        b += page.Button("B", secondEnabled);
        c += page.Button("C");
        // The toggle changes the variable in place and has no result to add up.
        page.Toggle("Toggle", toggled);
        backs += page.BackButton("Back", backEnabled);
    }
};

// Hides the shared helper of the same name. It has to come before SpawnMenu, which names TestMenu
// by string. The two registered fields can be set from Json; the counters can be reached only from
// code.
void Fresh() {
    frontend_test::Fresh();
    engine::TypeRegistry::Instance()
        .Add<TestMenu>("TestMenu")
        .Base("MonoBehaviour")
        .Field("secondEnabled", &TestMenu::secondEnabled)
        .Field("backEnabled", &TestMenu::backEnabled);
}

// Both components share one object, and the controller's first provider is the menu beside it
// unless the test names another. Passing {} gives a null Json, which turns into an object at the
// first assignment by key.
void SpawnMenu(Json menu = Json::object(), Json controller = Json::object()) {
    menu["type"] = "TestMenu";
    controller["type"] = "ImguiMenuController";
    if (!controller.contains("firstProvider")) controller["firstProvider"] = {{"ref", "menu"}, {"component", "TestMenu"}};
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "menu"}, {"name", "menu"}, {"components", {menu, controller}}}}));
}
engine::Ref<TestMenu> Menu() { return Get<TestMenu>("menu"); }
engine::Ref<ImguiMenuController> Controller() { return Get<ImguiMenuController>("menu"); }
// Goes through the controller's page, so the tests call it only after some frames have run.
int Highlight() { return Controller()->page->highlight; }

TEST(ImguiMenuTest, RectangleFromPercentagesOfTheScreen) {
    struct Case {
        float margin;
        int top, left, width;
        Rect given, expected;
    };
    // On 1920 x 1080 a margin of 10 gives x 192, y 108 and width 1920 - 2 * 192 = 1536. A left of
    // 25 gives x 480 and width 960. A width of 50 is 960 - 2 * 192 = 576. A percentage of 0 counts
    // as not set, and with no percentages a given rectangle is kept as it is.
    const Case cases[] = {
        {0, 0, 0, 0, Rect(0, 0, 0, 0), Rect(0, 0, 1920, 0)},
        {10, 0, 0, 0, Rect(0, 0, 0, 40), Rect(192, 108, 1536, 40)},
        {10, 5, 0, 0, Rect(), Rect(192, 54, 1536, 0)},   // top replaces the margin's y
        {0, 0, 25, 0, Rect(), Rect(480, 0, 960, 0)},
        {10, 0, 0, 50, Rect(), Rect(192, 108, 576, 0)},  // half the width, less twice x
        {0, 0, 0, 0, Rect(5, 6, 300, 7), Rect(5, 6, 300, 7)},
    };
    for (const Case& c : cases) {
        // Built directly, without a scene: Layout works from these fields and the screen size
        // passed in.
        ImguiMenuController controller;
        controller.menuRectangle = c.given;
        controller.marginPercent = c.margin;
        controller.topPercent = c.top;
        controller.leftPercent = c.left;
        controller.widthPercent = c.width;
        const Rect r = controller.Layout(1920, 1080);
        EXPECT_EQ(r, c.expected) << c.margin << " " << c.top << " " << c.left << " " << c.width;
    }
}

TEST(ImguiMenuTest, HighlightSetterAndWrapAround) {
    ImguiMenuPage page(16, nullptr, Rect());
    // Set by hand because no menu is drawn here to give the page its count.
    page.itemCount = 4;
    struct Step {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    // The steps share one page and run in order, each starting from the highlight the last one
    // left. SetHighlight clamps to 0..3, while Next and Previous wrap around. With no items both
    // leave the highlight alone, so the 3 from the step before remains.
    const Step steps[] = {
        {"set -3", [&] { page.SetHighlight(-3); }, 0},
        {"set last", [&] { page.SetHighlight(3); }, 3},
        {"set count", [&] { page.SetHighlight(4); }, 3},
        {"next on last", [&] { page.Next(); }, 0},
        {"previous on first", [&] { page.Previous(); }, 3},
        {"no items", [&] { page.itemCount = 0; page.Next(); page.Previous(); }, 3},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(page.Highlight(), s.expected) << s.what;
    }
}

TEST(ImguiMenuTest, TheAxisMovesAtFullTiltBehindA150MsGate) {
    Fresh();
    SpawnMenu();
    // 0.98 is not enough; 0.99 moves down (and -0.99 up) at most once per 150 ms.
    frontend_test::Script(At(5) + " axis MoveVertical -0.98\n" + At(10) + " axis MoveVertical -0.99\n" +
                          At(11) + " axis MoveVertical 0\n" + At(14) + " axis MoveVertical -0.99\n" + At(15) +
                          " axis MoveVertical 0\n" + At(30) + " axis MoveVertical 0.99\n" + At(31) +
                          " axis MoveVertical 0\n");
    // Stops just short of the push at frame 10, so only the 0.98 push of frame 5 has been seen.
    Frames(9);
    EXPECT_EQ(Highlight(), 0);
    Frames(2);
    EXPECT_EQ(Highlight(), 1);
    Frames(5);  // the second push, 67 ms later: ignored
    EXPECT_EQ(Highlight(), 1);
    Frames(20);
    EXPECT_EQ(Highlight(), 0);
    // Holding the stick repeats every 150 ms at most.
    frontend_test::Script(At(50) + " axis MoveVertical -1\n" + At(75) + " axis MoveVertical 0\n");
    Frames(60);
    // The moves fall at about frames 50, 59 and 68. The next would be due at 77, after the release
    // at 75.
    EXPECT_EQ(Highlight(), 3);  // three moves in the 25 frames held: 150 ms is 9 frames
}

TEST(ImguiMenuTest, OneConfirmActivatesTheHighlightedItemOnceAndCancelTheBackButton) {
    Fresh();
    SpawnMenu();
    frontend_test::Script(At(5) + " button Submit down\n" + At(6) + " button Submit up\n" +  // A
                          At(20) + " axis MoveVertical -1\n" + At(21) + " axis MoveVertical 0\n" +
                          At(40) + " button Submit down\n" + At(41) + " button Submit up\n" +  // B
                          At(60) + " button Cancel down\n" + At(61) + " button Cancel up\n" +  // back, from B
                          At(80) + " axis MoveVertical 0.99\n" + At(81) + " axis MoveVertical 0\n" +
                          At(82) + " axis MoveVertical 0.99\n" + At(83) + " axis MoveVertical 0\n");
    // The presses lie 20 frames or so apart, well beyond the 9 frames of the gate, so none is lost
    // to it.
    Frames(70);
    EXPECT_EQ(Menu()->a, 1);
    EXPECT_EQ(Menu()->b, 1);
    EXPECT_EQ(Menu()->c, 0);
    // Cancel came while B was highlighted. The back button answers it from anywhere in the menu,
    // and B's count stays at 1.
    EXPECT_EQ(Menu()->backs, 1);
}

TEST(ImguiMenuTest, DisabledItemsIgnoreConfirmAndCancel) {
    Fresh();
    SpawnMenu({{"secondEnabled", false}, {"backEnabled", false}});
    Controller();
    frontend_test::Script(At(5) + " axis MoveVertical -1\n" + At(6) + " axis MoveVertical 0\n" +
                          At(20) + " button Submit down\n" + At(21) + " button Submit up\n" +
                          At(40) + " button Cancel down\n" + At(41) + " button Cancel up\n");
    Frames(50);
    // A disabled item can still be highlighted; it is the activation that is refused.
    EXPECT_EQ(Highlight(), 1);
    EXPECT_EQ(Menu()->b, 0);
    EXPECT_EQ(Menu()->backs, 0);
    // Drawn disabled.
    int disabled = 0;
    for (const auto& call : engine::GuiRecorder::LastFrame())
        disabled += call.kind == engine::GuiDrawKind::Button && !call.enabled;
    // B and the back button. The disabled state has to reach the drawing as well as the input.
    EXPECT_EQ(disabled, 2);
}

TEST(ImguiMenuTest, JoystickButtons12And13MoveOnlyWhenTheControllerSaysSo) {
    for (bool joystick : {true, false}) {
        Fresh();
        SpawnMenu({}, {{"joystickButtons", joystick}});
        frontend_test::Script(At(5) + " key JoystickButton13 down\n" + At(6) + " key JoystickButton13 up\n" + At(20) +
                              " key JoystickButton13 down\n" + At(21) + " key JoystickButton13 up\n" + At(40) +
                              " key JoystickButton12 down\n" + At(41) + " key JoystickButton12 up\n");
        // Covers the two presses of button 13, which take the highlight from 0 to 2. The press of
        // button 12 at frame 40 then moves it back to 1.
        Frames(30);
        EXPECT_EQ(Highlight(), joystick ? 2 : 0);
        Frames(20);
        EXPECT_EQ(Highlight(), joystick ? 1 : 0);
    }
}

TEST(ImguiMenuTest, ResetInputTimerBlocksConfirmFor150Ms) {
    Fresh();
    SpawnMenu();
    Frames(3);
    frontend_test::Script(At(5) + " button Submit down\n" + At(6) + " button Submit up\n" + At(20) +
                          " button Submit down\n" + At(21) + " button Submit up\n");
    Frames(1);
    ImguiMenuPage::ResetInputTimer();  // frame 4: frame 5's press comes 17 ms later
    Frames(30);
    // Frame 20 is 16 frames, about 267 ms, after the reset and so past the 150 ms.
    EXPECT_EQ(Menu()->a, 1);  // only the press of frame 20
}

TEST(ImguiMenuTest, ItemsAre32PixelsHighAStepOf40AndTheHighlightedTextIs24BoldItalic) {
    Fresh();
    SpawnMenu({}, {{"menuRectangle", {100, 50, 300, 0}}});
    Frames(2);
    std::vector<engine::GuiDrawCall> buttons, boxes;
    for (const auto& call : engine::GuiRecorder::LastFrame()) {
        if (call.kind == engine::GuiDrawKind::Button) buttons.push_back(call);
        if (call.kind == engine::GuiDrawKind::Box) boxes.push_back(call);
    }
    // Three buttons, the back button and the toggle, which is recorded as a button too.
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i].rect, Rect(100, 50 + 40.0f * static_cast<float>(i), 300, 32)) << i;
    // Nothing has moved the highlight, so it is on item 0, and item 1 shows the normal style.
    EXPECT_EQ(buttons[0].style.fontSize, 24);
    EXPECT_EQ(buttons[0].style.fontStyle, engine::FontStyle::BoldAndItalic);
    EXPECT_EQ(buttons[1].style.fontSize, 16);
    EXPECT_EQ(buttons[3].text, std::string(game::ToggleOffPrefix) + "Toggle");
    ASSERT_EQ(boxes.size(), 1u);  // the highlight frame, a pixel larger all round
    // One pixel more on each side: 100 - 1, 50 - 1, 300 + 2 and 32 + 2.
    EXPECT_EQ(boxes[0].rect, Rect(99, 49, 302, 34));
}

TEST(ImguiMenuTest, APointerClickActivatesAndHighlightsTheItemUnderIt) {
    Fresh();
    SpawnMenu({}, {{"menuRectangle", {100, 50, 300, 0}}});
    // The toggle's rect is y 170..202 from the top; the script's y runs up from the bottom (720).
    frontend_test::Script("0.1 mouse move 200 535\n0.2 mouse left down\n0.3 mouse left up\n");
    // Half a second, which takes in the release at 0.3 s. The pointer's y of 535 is 720 - 535 =
    // 185 from the top, inside the toggle, whose top is 50 + 3 * 40 = 170.
    Frames(30);
    EXPECT_TRUE(Menu()->toggled);
    EXPECT_EQ(Highlight(), 3);
    // The highlight was on A when the click came, so this also shows that the click did not
    // confirm the highlighted item.
    EXPECT_EQ(Menu()->a + Menu()->b + Menu()->c + Menu()->backs, 0);
}

TEST(ImguiMenuTest, AFirstProviderThatDrawsNoMenuIsRefused) {
    Fresh();
    // Opened before the spawn so that a message logged during set-up is caught.
    engine::LogCapture log;
    ASSERT_TRUE(frontend_test::Spawn(
        {{{"id", "menu"}, {"name", "menu"},
          {"components", {{{"type", "ImguiMenuController"}, {"firstProvider", {{"ref", "menu"}, {"component", "Transform"}}}}}}}}));
    Frames(3);
    // The reference names a Transform, a component that is not a menu provider. The controller
    // logs the message, keeps its stack empty and draws nothing.
    EXPECT_TRUE(log.Contains(game::MissingProviderMessage));
    EXPECT_TRUE(Controller()->providers.empty());
    EXPECT_TRUE(engine::GuiRecorder::LastFrame().empty());
}

// The repeat gate reads the wall clock, so a paused game's menu still moves and confirms.
TEST(ImguiMenuTest, WhilePausedTheMenuStillAnswers) {
    Fresh();
    SpawnMenu();
    Frames(3);
    engine::Time::setTimeScale(0.0f);
    frontend_test::Script(At(10) + " button Submit down\n" + At(11) + " button Submit up\n" +  // A
                          At(30) + " axis MoveVertical -1\n" + At(31) + " axis MoveVertical 0\n" +
                          At(50) + " button Submit down\n" + At(51) + " button Submit up\n");  // B
    Frames(60);
    // The time scale is global state, so it is put back before the checks.
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(Menu()->a, 1);
    EXPECT_EQ(Highlight(), 1);
    EXPECT_EQ(Menu()->b, 1);
}

// A highlighted toggle flips once per press of Submit, the button that the keyboard and the
// controller both drive.
TEST(ImguiMenuTest, ConfirmFlipsTheHighlightedToggleOnce) {
    Fresh();
    SpawnMenu();
    Frames(3);
    // Item 3 is the toggle. The page has to exist by now, hence the frames run first.
    Controller()->page->SetHighlight(3);
    frontend_test::Script(At(10) + " button Submit down\n" + At(11) + " button Submit up\n");
    Frames(20);
    EXPECT_TRUE(Menu()->toggled);
    // 23 frames have run by now, so frame 40 is still ahead and falls within the next 30.
    frontend_test::Script(At(40) + " button Submit down\n" + At(41) + " button Submit up\n");
    Frames(30);
    EXPECT_FALSE(Menu()->toggled);
    EXPECT_EQ(Menu()->a + Menu()->b + Menu()->c + Menu()->backs, 0);
    EXPECT_EQ(Highlight(), 3);
}

// The first menu stays: a Pop with nothing above it changes neither the stack nor the highlight.
TEST(ImguiMenuTest, PopWithOnlyTheFirstMenuDoesNothing) {
    Fresh();
    SpawnMenu();
    Frames(2);
    Controller()->page->SetHighlight(2);
    Controller()->Pop();
    ASSERT_EQ(Controller()->providers.size(), 1u);
    EXPECT_EQ(Highlight(), 2);
    // LastFrame holds only the latest frame's drawing, so one more frame is run to record what is
    // drawn after the Pop.
    Frames(1);
    int buttons = 0;
    for (const auto& call : engine::GuiRecorder::LastFrame()) buttons += call.kind == engine::GuiDrawKind::Button;
    EXPECT_EQ(buttons, 5);
}

}  // namespace
