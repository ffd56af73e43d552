// Scene files place, wire, dump and copy every canvas UI component.
#include "engine/data/asset_database.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// One scene that exercises the field kinds together. Enum fields are mostly given as numbers
// (uiScaleMode, fontStyle, alignment, imageType, navigation mode), but eventID is a name. The
// "start" button refers to "quit" and "menu", which come later in the list, so references can be
// resolved only once the objects exist. Its trigger even passes the button's own object as an
// argument.
const char* kScene = R"({"objects": [
  {"id": "canvas", "components": [
      {"type": "RectTransform"},
      {"type": "Canvas", "renderMode": 0, "sortingOrder": 5},
      {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5},
      {"type": "CanvasGroup", "alpha": 0.25, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true}]},
  {"id": "label", "parent": "canvas", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 40],
       "anchoredPosition": [20, -20]},
      {"type": "Text", "text": "Start", "font": "Title", "fontSize": 24, "fontStyle": 1, "alignment": 4,
       "lineSpacing": -1.5, "supportRichText": false, "color": [1, 0.5, 0, 0.75], "raycastTarget": false}]},
  {"id": "icon", "parent": "canvas", "components": [
      {"type": "RectTransform"},
      {"type": "Image", "sprite": "PadIcon", "imageType": 3, "fillAmount": 0.5, "preserveAspect": true,
       "alphaHitTestMinimumThreshold": 0.1}]},
  {"id": "start", "parent": "canvas", "components": [
      {"type": "RectTransform"},
      {"type": "Button", "interactable": false, "navigation": {"mode": 4, "selectOnDown": {"ref": "quit"}},
       "onClick": [{"ref": "menu", "component": "Listener", "call": "Ping"}]},
      {"type": "EventTrigger", "triggers": [{"eventID": "Select", "callback": [
          {"ref": "menu", "component": "Listener", "call": "Select", "argument": {"ref": "start"}}]}]}]},
  {"id": "quit", "parent": "canvas", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
  {"id": "events", "components": [
      {"type": "EventSystem", "firstSelectedGameObject": {"ref": "start"}, "sendNavigationEvents": false},
      {"type": "StandaloneInputModule", "submitButton": "Confirm", "cancelButton": "Back", "repeatDelay": 0.25}]},
  {"id": "menu", "components": [{"type": "Listener"}]}
]})";

class UiSceneFileTest : public uitest::UiTest {
protected:
    // The base reset runs first, then the two assets are added. They must be in place before
    // kScene is spawned, because its Text and Image name them and an unknown asset name is
    // refused.
    void SetUp() override {
        UiTest::SetUp();
        AssetDatabase::Instance().Add("Title", std::make_unique<Font>(32));
        auto sprite = std::make_unique<Sprite>();
        sprite->setRect(Rect(0, 0, 48, 48));
        AssetDatabase::Instance().Add("PadIcon", std::move(sprite));
    }
};

// Reads the spawned components back through their getters, one object at a time. The lookups are
// dereferenced unchecked, so an object missing from kScene would crash the test rather than fail
// an expectation.
TEST_F(UiSceneFileTest, EveryWidgetIsPlacedWithItsFields) {
    Spawn(kScene);
    GameObject* canvas = Find("canvas");
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder(), 5);
    auto scaler = canvas->GetComponent<CanvasScaler>();
    // The number 1 in the scene has to arrive as this enum value. The same pattern follows below
    // for font style 1, alignment 4, image type 3 and navigation mode 4.
    EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1920, 1080));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f);
    auto group = canvas->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(group->ignoreParentGroups());

    auto rt = Find("label")->GetComponent<RectTransform>();
    EXPECT_EQ(rt->pivot(), Vector2(0, 1));
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 40));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, -20));
    auto text = Find("label")->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Start");
    // Compared by address: the name must resolve to the very asset in the database, not to a copy.
    // The sprite is checked the same way.
    EXPECT_EQ(text->font().get(), AssetDatabase::Instance().Find("Title"));
    EXPECT_EQ(text->fontSize(), 24);
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    // A negative spacing is kept as written, not raised to zero.
    EXPECT_EQ(text->lineSpacing(), -1.5f);
    EXPECT_FALSE(text->supportRichText());
    EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 0.75f));
    EXPECT_FALSE(text->raycastTarget());

    auto image = Find("icon")->GetComponent<Image>();
    EXPECT_EQ(image->sprite().get(), AssetDatabase::Instance().Find("PadIcon"));
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_EQ(image->fillAmount(), 0.5f);
    EXPECT_TRUE(image->preserveAspect());
    // The parsed 0.1 has to narrow to the same float as the literal, because the comparison is
    // exact.
    EXPECT_EQ(image->alphaHitTestMinimumThreshold(), 0.1f);

    auto start = Find("start")->GetComponent<Button>();
    EXPECT_FALSE(start->interactable());
    EXPECT_EQ(start->navigation().mode, Navigation::Mode::Explicit);
    // The scene names just the object "quit", but this field needs a component, so the loader has
    // to pick the Button on it. The click target below stays the game object itself.
    EXPECT_EQ(start->navigation().selectOnDown.get(), Find("quit")->GetComponent<Button>().get());
    // The size is asserted before indexing, so an unwired click ends the test here instead of
    // reading past the list.
    ASSERT_EQ(start->onClick().calls().size(), 1u);
    EXPECT_EQ(start->onClick().calls()[0].target.get(), Find("menu"));
    ASSERT_EQ(Find("start")->GetComponent<EventTrigger>()->triggers().size(), 1u);

    auto es = Find("events")->GetComponent<EventSystem>();
    EXPECT_EQ(es->firstSelectedGameObject().get(), Find("start"));
    EXPECT_FALSE(es->sendNavigationEvents());
    auto module = Find("events")->GetComponent<StandaloneInputModule>();
    EXPECT_EQ(module->submitButton(), "Confirm");
    EXPECT_EQ(module->cancelButton(), "Back");
    EXPECT_EQ(module->repeatDelay(), 0.25f);
    EXPECT_EQ(module->horizontalAxis(), "MoveHorizontal");  // defaults stay
}

// Checks the way back: after spawning, the dump must use the same keys, reference form and enum
// form as the scene file, so that what is written could be read again.
TEST_F(UiSceneFileTest, TheDumpWritesTheFieldsBackInSceneFileForm) {
    Spawn(kScene);
    Json state = DumpState();
    // Walks the dumped objects and returns a copy of the fields of the first component with the
    // given type on the given object. If nothing matches it returns a default Json, which holds no
    // field values to match the expectations.
    auto fieldsOf = [&](const std::string& id, const std::string& type) {
        for (auto& o : state["objects"])
            if (o["id"] == id)
                for (auto& c : o["components"])
                    if (c["type"] == type) return c["fields"];
        return Json();
    };
    Json text = fieldsOf("label", "Text");
    EXPECT_EQ(text["text"], "Start");
    EXPECT_EQ(text["font"], "Title");
    // Alignment is dumped as a number and eventID further down as a name, each as kScene has it.
    EXPECT_EQ(text["alignment"], 4);
    Json button = fieldsOf("start", "Button");
    // Compares the whole array, so an extra call or an extra key fails as well as a missing one.
    EXPECT_EQ(button["onClick"], Json::parse(R"([{"ref": "menu", "component": "Listener", "call": "Ping"}])"));
    EXPECT_EQ(button["navigation"]["selectOnDown"]["ref"], "quit");
    Json trigger = fieldsOf("start", "EventTrigger");
    EXPECT_EQ(trigger["triggers"][0]["eventID"], "Select");
    EXPECT_EQ(trigger["triggers"][0]["callback"][0]["argument"]["ref"], "start");
    // The scene wrote the integers 20 and -20, but the vector holds floats, hence the decimal form
    // here.
    EXPECT_EQ(fieldsOf("label", "RectTransform")["anchoredPosition"], Json::parse("[20.0, -20.0]"));
}

// Copies the label under the canvas it already belongs to. The copy is reached through the
// returned reference, since the source is still in the scene. Values from both the Text and the
// RectTransform are checked, so a copy that carried over just one component would fail.
TEST_F(UiSceneFileTest, InstantiateCopiesTheFields) {
    Spawn(kScene);
    Ref<GameObject> copy = Object::Instantiate(Ref<GameObject>(Find("label")), &Find("canvas")->transform());
    auto text = copy->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Start");
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 0.75f));
    auto rt = copy->GetComponent<RectTransform>();
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 40));
    // The offset must survive being placed under a parent, not just the copying itself.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, -20));
}

// Each case has one bad value: a wrong type, an unknown asset, an asset of the wrong kind, a
// vector that is too short or an enum out of range. The error has to name the field in the
// component, so a bad mode inside "navigation" is reported as "navigation".
TEST_F(UiSceneFileTest, BadValuesAreRefusedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
    } cases[] = {
        {R"({"type": "Text", "alignment": "middle"})", "alignment"},
        {R"({"type": "Image", "sprite": "NoSuchSprite"})", "sprite"},
        {R"({"type": "Image", "sprite": "Title"})", "sprite"},  // a font is not a sprite
        {R"({"type": "RectTransform", "pivot": [0.5]})", "pivot"},
        {R"({"type": "Button", "navigation": {"mode": 9}})", "navigation"},
        {R"({"type": "CanvasGroup", "alpha": "opaque"})", "alpha"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by an earlier case cannot satisfy the search
        // below.
        std::string error;
        std::string scene = std::string(R"({"objects": [{"id": "w", "components": [)") + c.component + "]}]}";
        // Calls the loader directly because the fixture's Spawn() treats a refusal as a test
        // failure.
        EXPECT_FALSE(SceneLoader::Spawn(scene, error)) << c.component;
        // Searches for the quoted phrase, not the bare name, so a message that merely repeats the
        // word elsewhere does not count.
        EXPECT_NE(error.find(std::string("field '") + c.field + "'"), std::string::npos) << error;
    }
}

}  // namespace
