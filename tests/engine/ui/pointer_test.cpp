// The scripted pointer through the event system: hover, press, release and click on the
// topmost graphic under it. Screen 1280 x 720; the canvas centre is (640, 360).
#include <ostream>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using uitest::Journal;

namespace {

using Lines = std::vector<std::string>;

// An EventTrigger entry that writes "t.Count:N" for the event.
std::string Entry(const char* event, int n) {
    return std::string(R"({"eventID": ")") + event +
           R"(", "callback": [{"ref": "t", "component": "Listener", "call": "SetCount", "argument": )" +
           std::to_string(n) + "}]}";
}
std::string AllPointerEntries() {
    return Entry("PointerEnter", 1) + ", " + Entry("PointerExit", 0) + ", " + Entry("PointerDown", 2) + ", " +
           Entry("PointerUp", 3) + ", " + Entry("PointerClick", 4);
}

class PointerTest : public uitest::UiTest {
protected:
    // A panel (400 x 300) holding a button (200 x 60) at the centre; the button's click list
    // writes "log.Ping", its trigger every pointer event, the panel's trigger its hover as 11/10.
    void SetUp() override {
        UiTest::SetUp();
        Spawn(R"({"objects": [
          {"id": "events", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
          {"id": "log", "components": [{"type": "Listener", "label": "log"}]},
          {"id": "t", "components": [{"type": "Listener", "label": "t"}]},
          {"id": "canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
          {"id": "panel", "name": "panel", "parent": "canvas", "components": [
              {"type": "RectTransform", "sizeDelta": [400, 300]}, {"type": "Image"},
              {"type": "EventTrigger", "triggers": [)" +
              Entry("PointerEnter", 11) + ", " + Entry("PointerExit", 10) + R"(]}]},
          {"id": "start", "name": "start", "parent": "panel", "components": [
              {"type": "RectTransform", "sizeDelta": [200, 60]}, {"type": "Image"},
              {"type": "Button", "onClick": [{"ref": "log", "component": "Listener", "call": "Ping"}]},
              {"type": "EventTrigger", "triggers": [)" +
              AllPointerEntries() + R"(]}]}
        ]})");
    }
    // Runs the script to its end and a little beyond.
    void Play(const std::string& script, double seconds = 1.0) {
        Script(script);
        Step(static_cast<int>(seconds * 60));
    }
    Selectable& StartButton() { return *Find("start")->GetComponent<Button>(); }
};

TEST_F(PointerTest, APointerClickOnAButtonRunsItsClickListOnce) {
    Play("0.1 mouse move 640 360\n0.2 mouse left down\n0.3 mouse left up\n");
    // Entered deepest first: the button, then the panel it sits in.
    EXPECT_EQ(Journal(), (Lines{"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:3", "log.Ping", "t.Count:4"}));
    EXPECT_EQ(Selected(), "start");
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(PointerTest, MovingWithinTheParentKeepsItEntered) {
    Play("0.1 mouse move 640 360\n"  // the button, inside the panel
         "0.2 mouse move 500 300\n"  // the panel only
         "0.3 mouse move 100 100\n"  // nothing
         "0.4 mouse move 650 370\n");
    EXPECT_EQ(Journal(), (Lines{"t.Count:1", "t.Count:11", "t.Count:0", "t.Count:10", "t.Count:1", "t.Count:11"}));
}

struct ClickCase {
    const char* label;
    const char* script;
    Lines journal;
    const char* selected;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.label; }

class PointerClicks : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PointerClicks, ClickOnlyWhenPressedAndReleasedOverTheButtonWithTheLeftButton) {
    Play(GetParam().script);
    EXPECT_EQ(Journal(), GetParam().journal);
    EXPECT_EQ(Selected(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerClicks,
    ::testing::Values(
        // The press still hears its release, but there is no click.
        ClickCase{"ReleasedOutside",
                  "0.1 mouse move 640 360\n0.2 mouse left down\n0.3 mouse move 100 100\n0.4 mouse left up\n",
                  {"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:0", "t.Count:10", "t.Count:3"}, "start"},
        ClickCase{"PressedOutside",
                  "0.1 mouse move 100 100\n0.2 mouse left down\n0.3 mouse move 640 360\n0.4 mouse left up\n",
                  {"t.Count:1", "t.Count:11"}, ""},
        ClickCase{"DraggedOutAndBack",
                  "0.1 mouse move 640 360\n0.2 mouse left down\n0.3 mouse move 900 600\n"
                  "0.35 mouse move 645 365\n0.4 mouse left up\n",
                  {"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:0", "t.Count:10", "t.Count:1", "t.Count:11",
                   "t.Count:3", "log.Ping", "t.Count:4"},
                  "start"},
        // The trigger hears every button; the button clicks and selects on the left one only.
        ClickCase{"RightButton", "0.1 mouse move 640 360\n0.2 mouse right down\n0.3 mouse right up\n",
                  {"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:3", "t.Count:4"}, ""},
        // A press and release between two polls still click, over two frames.
        ClickCase{"TapWithinOneFrame", "0.1 mouse move 640 360\n0.201 mouse left down\n0.202 mouse left up\n",
                  {"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:3", "log.Ping", "t.Count:4"}, "start"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PointerTest, TheSelectableKnowsItIsHoveredAndHeld) {
    Script("0.1 mouse move 640 360\n0.2 mouse left down\n0.3 mouse move 10 10\n0.4 mouse left up\n");
    Step(7);
    EXPECT_TRUE(StartButton().isPointerInside());
    EXPECT_FALSE(StartButton().isPointerDown());
    Step(6);
    EXPECT_TRUE(StartButton().IsPressed());
    Step(6);
    EXPECT_FALSE(StartButton().isPointerInside());
    EXPECT_TRUE(StartButton().isPointerDown());  // held outside, still pressed
    Step(6);
    EXPECT_FALSE(StartButton().isPointerDown());
}

TEST_F(PointerTest, AHoveredPanelThatClosesAndReopensUnderThePointerIsEnteredAfresh) {
    Play("0.1 mouse move 640 360\n0.2 mouse left down\n");
    Selectable& button = StartButton();
    GameObject* panel = Find("panel");  // Find sees active objects only
    ASSERT_TRUE(button.isPointerInside());
    panel->SetActive(false);
    EXPECT_FALSE(button.isPointerInside());
    EXPECT_FALSE(button.isPointerDown());
    Step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    Journal().clear();
    panel->SetActive(true);
    Step();
    EXPECT_EQ(Journal(), (Lines{"t.Count:1", "t.Count:11"}));
    EXPECT_TRUE(button.isPointerInside());
}

TEST_F(PointerTest, TheTopmostGraphicTakesThePointerUnlessItLetsRaycastsThrough) {
    // A cover over the whole screen, drawn after the panel.
    GameObject* cover = GameObject::Create("cover").get();
    auto rt = cover->AddComponent<RectTransform>();
    cover->transform().SetParent(&Find("canvas")->transform(), false);
    rt->setAnchorMin(Vector2(0, 0));
    rt->setAnchorMax(Vector2(1, 1));
    cover->AddComponent<Image>();
    Play("0.1 mouse move 640 360\n0.2 mouse left down\n0.3 mouse left up\n");
    EXPECT_EQ(Journal(), Lines{});
    cover->GetComponent<Image>()->setRaycastTarget(false);
    Play("1.5 mouse left down\n1.6 mouse left up\n");
    EXPECT_EQ(Journal(), (Lines{"t.Count:1", "t.Count:11", "t.Count:2", "t.Count:3", "log.Ping", "t.Count:4"}));
}

TEST_F(PointerTest, WithoutAnyPointerLineNothingIsHovered) {
    // The pointer would start at (0, 0); a full-screen graphic there stays untouched.
    Find("panel")->GetComponent<RectTransform>()->setSizeDelta(Vector2(4000, 4000));
    Step(10);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    Play("0.5 mouse move 1 1\n");
    EXPECT_EQ(Journal(), (Lines{"t.Count:11"}));
}

}  // namespace
