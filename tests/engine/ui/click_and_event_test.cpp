// Click lists (scene events), trigger calls with arguments, pointer clicks and raycasts.
#include "engine/core/debug.h"
#include "engine/data/asset_database.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using uitest::Journal;
using uitest::Listener;

namespace {

using Lines = std::vector<std::string>;

// Base for the click tests, and for the raycast tests further down. Spawning is left to each test,
// so those that need another scene can build their own.
class ClickTest : public uitest::UiTest {
protected:
    // A button whose click list calls a.Ping, b.Pong, a.Pong in that order.
    void SpawnButton() {
        Spawn(R"({"objects": [
          {"id": "a", "components": [{"type": "Listener", "label": "a"}]},
          {"id": "b", "components": [{"type": "Listener", "label": "b"}]},
          {"id": "events", "components": [{"type": "EventSystem"}]},
          {"id": "button", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": [
              {"ref": "a", "component": "Listener", "call": "Ping"},
              {"ref": "b", "component": "Listener", "call": "Pong"},
              {"ref": "a", "component": "Listener", "call": "Pong"}]}]}]})");
    }
    // Sends the click straight to the named object, with no position or raycast involved, so these
    // tests need no canvas.
    void Click(const char* name) { EventSystem::current()->Click(Find(name)); }
};

TEST_F(ClickTest, AClickRunsTheClickListInOrder) {
    SpawnButton();
    Click("button");
    EXPECT_EQ(Journal(), (Lines{"a.Ping", "b.Pong", "a.Pong"}));
    EXPECT_EQ(Selected(), "button");  // the press selects it
}

// The click list outlives its targets. Each dead entry is passed over by itself, and the entries
// after it still run.
TEST_F(ClickTest, ACallWhoseTargetIsGoneIsSkippedWithAWarning) {
    SpawnButton();
    Object::Destroy(Find("a"));
    Step();
    // Capture starts after the object has been destroyed, so the counts cover the click alone.
    LogCapture log;
    Click("button");
    EXPECT_EQ(Journal(), (Lines{"b.Pong"}));
    // Two of the three calls point at a, and each one warns separately.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Here the object b survives and only its Listener is removed, so the target is found but the
// lookup of the component on it fails.
TEST_F(ClickTest, ACallWhoseComponentIsGoneIsSkippedWithAWarning) {
    SpawnButton();
    Object::Destroy(Find("b")->GetComponent<Listener>());
    Step();
    LogCapture log;
    Click("button");
    EXPECT_EQ(Journal(), (Lines{"a.Ping", "a.Pong"}));
    EXPECT_TRUE(log.Contains("has no Listener"));
}

// Three clicks are made but only the last may reach the journal, which therefore holds one run of
// the list.
TEST_F(ClickTest, NonInteractableButtonsIgnoreClicks) {
    SpawnButton();
    auto button = Find("button")->GetComponent<Button>();
    button->setInteractable(false);
    Click("button");
    // The button is switched back on so that the next click can be refused by the group alone.
    button->setInteractable(true);
    auto group = Find("button")->AddComponent<CanvasGroup>();
    group->setInteractable(false);
    Click("button");
    // A disabled group does not count.
    group->setEnabled(false);
    Click("button");
    EXPECT_EQ(Journal(), (Lines{"a.Ping", "b.Pong", "a.Pong"}));
}

// Only the button is copied. The calls in the copy still point at the original a and b, as the
// journal labels show.
TEST_F(ClickTest, InstantiatedButtonsKeepTheirClickList) {
    SpawnButton();
    Ref<GameObject> copy = Object::Instantiate(Ref<GameObject>(Find("button")));
    ASSERT_TRUE(copy);
    // This stops the test early if the list was lost, before the click is made.
    ASSERT_EQ(copy->GetComponent<Button>()->onClick().GetPersistentEventCount(), 3);
    EventSystem::current()->Click(copy.get());
    EXPECT_EQ(Journal(), (Lines{"a.Ping", "b.Pong", "a.Pong"}));
}

// Each case has a single wrong part: the operation, the component type or the object id. The load
// must fail as a whole, and the message must name the object, the property and the reason.
TEST_F(ClickTest, SceneFilesRefuseClickListsThatCannotBeCalled) {
    struct Case {
        const char* call;
        const char* message;
    } cases[] = {
        {R"({"ref": "a", "component": "Listener", "call": "Nope"})", "no operation 'Nope'"},
        {R"({"ref": "a", "component": "Missing", "call": "Ping"})", "unknown component type"},
        {R"({"ref": "zz", "component": "Listener", "call": "Ping"})", "no object with id 'zz'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The case text is dropped into the onClick array, and the tail closes that array, the
        // component, the button object and the scene in turn. A case must therefore be exactly one
        // JSON object.
        std::string scene = std::string(R"({"objects": [{"id": "a", "components": [{"type": "Listener"}]},
            {"id": "button", "components": [{"type": "Button", "onClick": [)") + c.call + "]}]}]}";
        EXPECT_FALSE(SceneLoader::Spawn(scene, error)) << c.call;
        EXPECT_NE(error.find("'button'"), std::string::npos) << error;
        EXPECT_NE(error.find("onClick"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// An eventID may be a name or a number, and an argument may be an object reference or an integer.
TEST_F(ClickTest, EventTriggersRunTheirEntriesWithArguments) {
    Spawn(R"({"objects": [
      {"id": "menu", "components": [{"type": "Listener", "label": "menu"}]},
      {"id": "events", "components": [{"type": "EventSystem"}]},
      {"id": "item", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "EventTrigger", "triggers": [
          {"eventID": "Select", "callback": [
              {"ref": "menu", "component": "Listener", "call": "Select", "argument": {"ref": "item"}}]},
          {"eventID": 10, "callback": [{"ref": "menu", "component": "Listener", "call": "SetCount", "argument": 7}]},
          {"eventID": "PointerClick", "callback": [{"ref": "menu", "component": "Listener", "call": "Ping"}]}]}]},
      {"id": "other", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})");
    EventSystem* es = EventSystem::current();
    es->SetSelectedGameObject(Find("item"));
    // Moving the selection from item to other fires the entry with eventID 10, which writes
    // menu.Count:7.
    es->SetSelectedGameObject(Find("other"));
    // The click selects item before it reports the click, so a second menu.Select:item comes ahead
    // of menu.Ping.
    es->Click(Find("item"));
    EXPECT_EQ(Journal(), (Lines{"menu.Select:item", "menu.Count:7", "menu.Select:item", "menu.Ping"}));
}

// Both faults are caught while loading, not when the event fires. Ping accepts no argument, and an
// unknown event name is refused even though its callback list is empty.
TEST_F(ClickTest, EventTriggerArgumentsMustFitTheOperation) {
    std::string error;
    EXPECT_FALSE(SceneLoader::Spawn(R"({"objects": [{"id": "m", "components": [{"type": "Listener"},
        {"type": "EventTrigger", "triggers": [{"eventID": "Select", "callback": [
            {"ref": "m", "component": "Listener", "call": "Ping", "argument": 3}]}]}]}]})",
                                    error));
    EXPECT_NE(error.find("takes no such argument"), std::string::npos) << error;
    EXPECT_FALSE(SceneLoader::Spawn(R"({"objects": [{"id": "m", "components": [
        {"type": "EventTrigger", "triggers": [{"eventID": "Hover", "callback": []}]}]}]})",
                                    error));
    EXPECT_NE(error.find("eventID"), std::string::npos) << error;
}

// ---- Pointer raycasts over a canvas: screen 1280 x 720, so the canvas centre is (640, 360).

// Hits only where x is to the right of a line.
class RightOfFilter : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    float minX = 0;
    // The limit itself counts as a hit.
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera*) override { return screenPoint.x >= minX; }
};

// Adds a canvas scene to ClickTest. With the centre at (640, 360), back covers 590 to 690 by 310
// to 410, and front, shifted by 50 each way, covers 640 to 740 by 360 to 460.
class RaycastTest : public ClickTest {
protected:
    void SetUp() override {
        ClickTest::SetUp();
        // back and front overlap in (640..690, 360..410); back is drawn first.
        Spawn(R"({"objects": [
          {"id": "events", "components": [{"type": "EventSystem"}]},
          {"id": "log", "components": [{"type": "Listener", "label": "log"}]},
          {"id": "canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
          {"id": "back", "parent": "canvas", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
              {"type": "Image"}, {"type": "Button", "onClick": [{"ref": "log", "component": "Listener", "call": "Ping"}]}]},
          {"id": "front", "parent": "canvas", "components": [
              {"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [50, 50]},
              {"type": "Image"}, {"type": "Button", "onClick": [{"ref": "log", "component": "Listener", "call": "Pong"}]}]}
        ]})");
        Step();
    }
    // Names of the objects hit at a screen point, topmost first, or an empty list when nothing is
    // there.
    std::vector<std::string> Hits(Vector2 p) {
        std::vector<std::string> names;
        for (auto& h : EventSystem::current()->RaycastAll(p)) names.push_back(h.gameObject->name());
        return names;
    }
};

TEST_F(RaycastTest, TheTopmostGraphicTakesTheClick) {
    EXPECT_EQ(Hits(Vector2(660, 380)), (Lines{"front", "back"}));
    EXPECT_EQ(Hits(Vector2(600, 320)), (Lines{"back"}));
    EXPECT_TRUE(Hits(Vector2(100, 100)).empty());
    // ClickAt returns whether anything was hit. Only the topmost object gets the click, so back's
    // Ping never reaches the journal.
    EXPECT_TRUE(EventSystem::current()->ClickAt(Vector2(660, 380)));
    EXPECT_EQ(Journal(), (Lines{"log.Pong"}));
    EXPECT_EQ(Selected(), "front");
    // Pressing empty space clears the selection.
    EXPECT_FALSE(EventSystem::current()->ClickAt(Vector2(100, 100)));
    EXPECT_EQ(Selected(), "");
}

TEST_F(RaycastTest, WhatDoesNotBlockRaycastsLetsThePointerThrough) {
    // Inside both images, so front is listed unless something lets the pointer through it.
    Vector2 overlap(660, 380);
    auto front = Find("front");
    front->GetComponent<Image>()->setRaycastTarget(false);
    EXPECT_EQ(Hits(overlap), (Lines{"back"}));
    // Restored so that the group added next is the only thing that can take front out of the list.
    front->GetComponent<Image>()->setRaycastTarget(true);
    front->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    EXPECT_EQ(Hits(overlap), (Lines{"back"}));
    front->GetComponent<CanvasGroup>()->setEnabled(false);
    EXPECT_EQ(Hits(overlap), (Lines{"front", "back"}));
}

TEST_F(RaycastTest, RaycastFiltersOnTheWayUpDecide) {
    // The registry is shared by the whole process, so the type may already be there when the tests
    // are repeated in one run.
    if (!TypeRegistry::Instance().Find("RightOfFilter"))
        TypeRegistry::Instance().Add<RightOfFilter>("RightOfFilter").Base("MonoBehaviour");
    // A filter on the canvas applies to every graphic below it.
    Find("canvas")->AddComponent<RightOfFilter>()->minX = 650;
    // This point lies within both images, but 645 is left of 650, so the filter on their common
    // parent rejects both.
    EXPECT_EQ(Hits(Vector2(645, 380)), Lines{});
    EXPECT_EQ(Hits(Vector2(660, 380)), (Lines{"front", "back"}));
    Find("canvas")->GetComponent<RightOfFilter>()->setEnabled(false);
    EXPECT_EQ(Hits(Vector2(645, 380)), (Lines{"front", "back"}));
}

TEST_F(RaycastTest, AnImageCanHitOnlyWhereItsSpriteIsOpaque) {
    // 2 x 1 texture: transparent left texel, opaque right texel, over the back image.
    auto* texture = static_cast<Texture2D*>(AssetDatabase::Instance().Add("tex", std::make_unique<Texture2D>(2, 1)));
    // Only the alpha differs between the two texels, 0 against 1, so the 0.5 threshold set below
    // falls between them.
    texture->SetPixel(0, 0, Color(1, 1, 1, 0));
    texture->SetPixel(1, 0, Color(1, 1, 1, 1));
    texture->Apply();
    auto made = std::make_unique<Sprite>();
    made->setTexture(texture);
    made->setRect(Rect(0, 0, 2, 1));
    // The database takes ownership of the sprite and made is left empty, so only the returned
    // pointer is used from here on.
    auto* sprite = static_cast<Sprite*>(AssetDatabase::Instance().Add("spr", std::move(made)));
    auto back = Find("back")->GetComponent<Image>();
    back->setSprite(sprite);
    back->setAlphaHitTestMinimumThreshold(0.5f);
    // The image starts at x 590 and is 100 wide, so 615 is at 0.25 and 665 at 0.75. A y of 340 is
    // below front's lower edge at 360, which keeps front out of both results.
    EXPECT_EQ(Hits(Vector2(615, 340)), Lines{});         // a quarter across: the transparent texel
    EXPECT_EQ(Hits(Vector2(665, 340)), (Lines{"back"}));  // three quarters across: the opaque one

    // Without readable pixels the alpha cannot be tested, so the point that missed before now
    // counts as a hit.
    texture->setReadable(false);
    LogCapture log;
    EXPECT_EQ(Hits(Vector2(615, 340)), (Lines{"back"}));  // cannot tell: it hits, with an error
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
