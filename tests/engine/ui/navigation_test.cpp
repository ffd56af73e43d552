// Selection, navigation by the menu actions, submit and cancel through the input module.
#include "engine/core/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using uitest::Journal;

namespace {

// A plus-shaped menu: start above options above quit, with side to the right of options.
const char* kMenu = R"({"objects": [
  {"id": "canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
  {"id": "group", "parent": "canvas", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
  {"id": "start", "parent": "group", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"ref": "log", "component": "Listener", "call": "Ping"}]}]},
  {"id": "options", "parent": "group", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"ref": "log", "component": "Listener", "call": "Pong"}]},
      {"type": "Listener", "label": "options"}]},
  {"id": "quit", "parent": "group", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]},
      {"type": "Image"}, {"type": "Button"}]},
  {"id": "side", "parent": "group", "components": [{"type": "RectTransform", "anchoredPosition": [300, 0]},
      {"type": "Image"}, {"type": "Button"}]},
  {"id": "events", "components": [{"type": "EventSystem", "firstSelectedGameObject": {"ref": "start"}},
      {"type": "StandaloneInputModule"}]},
  {"id": "log", "components": [{"type": "Listener", "label": "log"}]}
]})";

// Runs each test on the plus-shaped menu. Input is scripted, the runtime stepped, and the outcome
// read from the selection and from the journal of listener calls.
class NavigationTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Spawn(kMenu);
    }
    void Select(const char* name) { EventSystem::current()->SetSelectedGameObject(Find(name)); }
    Ref<Button> ButtonOn(const char* name) { return Find(name)->GetComponent<Button>(); }
    // One tap of an input-kit action (or axis) on the next frame.
    void Tap(const std::string& action, const char* value = "down") {
        // Script times are absolute, so the tap starts from the clock's present time. At 1 s, an
        // axis tap of -1 becomes "-1" at 1.00 and "0" at 1.02.
        double t = Runtime::Get().clock().realtime;
        // A button is released with "up", an axis by going back to 0.
        std::string release = std::string(value) == "down" ? "up" : "0";
        Script(std::to_string(t) + " player0 " + action + " " + value + "\n" + std::to_string(t + 0.02) +
               " player0 " + action + " " + release + "\n");
        Step(3);
    }
};

TEST_F(NavigationTest, FirstSelectionIsTakenWhenTheModuleFirstRuns) {
    // The scene's first selection is not applied on loading but when the module runs, which is why
    // the other tests here start with a Step.
    EXPECT_EQ(Selected(), "");
    Step();
    EXPECT_EQ(Selected(), "start");
}

// With from selected, one tap of axis at value must leave to selected.
struct Move {
    const char* from;
    const char* axis;
    const char* value;
    const char* to;
};

TEST_F(NavigationTest, MovesGoToTheNearestSelectableInTheirDirection) {
    // Equal from and to mean that there is nothing on that side and the selection stays, as with
    // down from "quit". Negative vertical values go down. From "side" at (300, 0), left finds
    // "options" at the same height.
    const Move moves[] = {
        {"start", "MoveVertical", "-1", "options"}, {"options", "MoveVertical", "-1", "quit"},
        {"quit", "MoveVertical", "-1", "quit"},     {"quit", "MoveVertical", "1", "options"},
        {"options", "MoveHorizontal", "1", "side"}, {"side", "MoveHorizontal", "-1", "options"},
        {"options", "MoveHorizontal", "-1", "options"},
        // Within the dead zone nothing moves; the larger axis decides the direction.
        {"start", "MoveVertical", "-0.5", "start"}, {"start", "MoveVertical", "-0.6", "options"},
    };
    Step();
    for (const Move& m : moves) {
        // Set anew for each case, so that a wrong move does not spoil the cases after it.
        Select(m.from);
        Tap(m.axis, m.value);
        EXPECT_EQ(Selected(), m.to) << m.from << " " << m.axis << " " << m.value;
    }
}

TEST_F(NavigationTest, MovesSkipWhatCannotBeSelected) {
    Step();
    // "options" lies between the other two, so passing over it takes the selection from y = 100
    // straight to "quit" at y = -100. The same must hold below, when it is inactive instead.
    ButtonOn("options")->setInteractable(false);
    Tap("MoveVertical", "-1");
    EXPECT_EQ(Selected(), "quit");

    ButtonOn("options")->setInteractable(true);
    GameObject* options = Find("options");
    options->SetActive(false);
    Select("start");
    Tap("MoveVertical", "-1");
    EXPECT_EQ(Selected(), "quit");

    // A non-interactable group above every button leaves nothing to move to.
    options->SetActive(true);
    Find("group")->GetComponent<CanvasGroup>()->setInteractable(false);
    Select("start");
    Tap("MoveVertical", "-1");
    EXPECT_EQ(Selected(), "start");
}

// Down goes to "side" although "options" is straight below. Right has no neighbour set and stays
// put, though "side" lies that way: explicit mode does not fall back on searching.
TEST_F(NavigationTest, ExplicitNavigationUsesTheSetNeighbours) {
    Step();
    Navigation n;
    n.mode = Navigation::Mode::Explicit;
    n.selectOnDown = ButtonOn("side");
    ButtonOn("start")->setNavigation(n);
    Tap("MoveVertical", "-1");
    EXPECT_EQ(Selected(), "side");
    Select("start");
    Tap("MoveHorizontal", "1");  // no right neighbour set
    EXPECT_EQ(Selected(), "start");
}

TEST_F(NavigationTest, HoldingRepeatsAfterTheDelayThenAtTheActionRate) {
    Step(1, 0.125);
    // Takes the old buttons out of the way, leaving "start" as the top of the new column.
    for (const char* name : {"options", "quit", "side"}) Find(name)->SetActive(false);
    // A column of six buttons under start, so that every move has somewhere to go.
    for (int i = 1; i <= 6; ++i) {
        auto g = GameObject::Create("b" + std::to_string(i));
        g->transform().SetParent(&Find("group")->transform(), false);
        // 150 apart and downwards: b1 at y = -50, b2 at -200, down to b6 at -800, with "start" at
        // 100.
        g->AddComponent<RectTransform>()->setAnchoredPosition(Vector2(0.0f, 100.0f - 150.0f * i));
        g->AddComponent<Image>();
        g->AddComponent<Button>();
    }
    // No release follows, so the axis stays held for the rest of the test.
    Script(std::to_string(Runtime::Get().clock().realtime) + " player0 MoveVertical -1\n");
    // Steps of 1/8 s keep the clock exact: a move on the frame of the press (0.25 s), the next
    // once more than the 0.5 s delay has passed (0.875 s), then one per 0.1 s.
    std::vector<std::string> seen;
    // These frames fall at 0.25, 0.375, 0.5, 0.625 and 0.75 s. The last is exactly 0.5 s after the
    // press, which is not yet more than the delay, so the selection is still b1.
    for (int frame = 0; frame < 5; ++frame) {
        Step(1, 0.125);
        seen.push_back(Selected());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b1", "b1", "b1", "b1"}));
    Step(1, 0.125);
    EXPECT_EQ(Selected(), "b2");
    // From here each step of 0.125 s is longer than the 0.1 s between repeats, so every frame
    // brings one move.
    Step(1, 0.125);
    EXPECT_EQ(Selected(), "b3");
    Step(1, 0.125);
    EXPECT_EQ(Selected(), "b4");
}

TEST_F(NavigationTest, SubmitClicksTheSelectedButtonOnceWhileInteractable) {
    Step();
    Tap("Jump");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"log.Ping"}));
    // The confirm action submits as well, unless the module names no second action.
    Tap("Confirm");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"log.Ping", "log.Ping"}));
    // An empty name switches the second action off, so the journal stays at two entries.
    Find("events")->GetComponent<StandaloneInputModule>()->setSecondSubmitButton("");
    Tap("Confirm");
    EXPECT_EQ(Journal().size(), 2u);

    Journal().clear();
    ButtonOn("start")->setInteractable(false);
    Tap("Jump");
    // The group is switched off before the button's own flag comes back, so the second tap tests
    // the group alone.
    Find("group")->GetComponent<CanvasGroup>()->setInteractable(false);
    ButtonOn("start")->setInteractable(true);
    Tap("Jump");
    EXPECT_TRUE(Journal().empty());
}

TEST_F(NavigationTest, CancelGoesToTheSelectedObjectsHandlers) {
    Step();
    Tap("UICancel");
    EXPECT_TRUE(Journal().empty());  // start has no cancel handler
    // "options" carries a Listener itself, while the one that "start" calls on a click sits on
    // another object and gets no cancel.
    Select("options");
    Tap("UICancel");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"options.OnCancel"}));
}

// The old names must stop working once replaced. The entry "Pong" and not "Ping" shows that the
// move reached "options" before the submit. "Confirm" is now both the submit action and the second
// one, and a press still clicks once.
TEST_F(NavigationTest, ActionNamesComeFromTheModule) {
    Step();
    auto module = Find("events")->GetComponent<StandaloneInputModule>();
    module->setSubmitButton("Confirm");
    module->setVerticalAxis("CameraZoom");
    Tap("Jump");
    Tap("MoveVertical", "-1");
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Selected(), "start");
    Tap("CameraZoom", "-1");
    Tap("Confirm");
    EXPECT_EQ(Selected(), "options");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"log.Pong"}));
}

// With the events off, neither a move nor a submit gets through, and the selection itself stays.
TEST_F(NavigationTest, NavigationEventsCanBeSwitchedOff) {
    Step();
    EventSystem::current()->setSendNavigationEvents(false);
    Tap("MoveVertical", "-1");
    Tap("Jump");
    EXPECT_EQ(Selected(), "start");
    EXPECT_TRUE(Journal().empty());
}

TEST_F(NavigationTest, SelectionChangesAndClears) {
    Step();
    ButtonOn("quit")->Select();
    EXPECT_EQ(Selected(), "quit");
    EXPECT_TRUE(ButtonOn("quit")->IsSelected());
    EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_EQ(Selected(), "");
    // A destroyed selection reads as none.
    Select("side");
    // The test lets a step pass before looking, so that the destruction has taken effect.
    Object::Destroy(Find("side"));
    Step();
    EXPECT_EQ(Selected(), "");
}

// The earlier system stays current while it is enabled. Disabling the component and deactivating
// its object both take a system out of the choice, and with none left the result is null.
TEST_F(NavigationTest, TheCurrentEventSystemIsTheFirstEnabledOne) {
    EventSystem* first = EventSystem::current();
    auto second = GameObject::Create("second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), second.get());
    second->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
