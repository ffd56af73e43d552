// Controller prompts and the UI glue: the keyboard/mouse style and its change detection, the
// hint rows and the back action by scene, the connection watcher, the initial selection and
// the alpha hit test under a scripted pointer.
#include <gtest/gtest.h>

#include "common/messages.h"
#include "common/presentation_names.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/data/memory_scene_source.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/controller_connection_watcher.h"
#include "frontend/controller_prompt_panel.h"
#include "frontend/input_prompt_icon.h"
#include "frontend/localization_table.h"
#include "tests/frontend/frontend_test.h"

using engine::GameObject;
using engine::LogCapture;
using engine::Ref;
using frontend_test::Get;
using frontend_test::Json;
using frontend_test::Named;

namespace {

// Counts what reaches it: button clicks and the watcher's message.
class Counter : public engine::MonoBehaviour {
public:
    // Both counts are raised through operations registered in Fresh(): Ping is named in the
    // buttons' click lists, and StatusChanged is reached by the watcher's message name.
    int pings = 0;
    int statusChanges = 0;
    void Ping() { ++pings; }
    void StatusChanged() { ++statusChanges; }
};

// The two textures differ in size, 40 x 20 against 10 x 10, so an icon's width alone tells which
// sprite it was sized from. Tests compare sprites and materials by these keys, so a renamed key
// has to be changed in the expected rows too.
constexpr const char* kAssets = R"({
    "pad": {"type": "Texture2D", "width": 40, "height": 20},
    "keys": {"type": "Texture2D", "width": 10, "height": 10},
    "pad_icon": {"type": "Sprite", "texture": "pad", "rect": [0, 0, 40, 20], "pixelsPerUnit": 100},
    "key_icon": {"type": "Sprite", "texture": "keys", "rect": [0, 0, 10, 10], "pixelsPerUnit": 100},
    "key_mat": {"type": "Material"},
    "pad_mat": {"type": "Material"}
})";

// Each test calls this before it spawns anything, since the JSON scenes name "Counter" as a
// component type and have to find it registered. Tests that loop over cases call it again for each
// case, so no objects or stored settings carry over.
void Fresh() {
    frontend_test::Fresh(kAssets);
    engine::TypeRegistry::Instance()
        .Add<Counter>("Counter")
        .Base("MonoBehaviour")
        .Field("pings", &Counter::pings)
        .Field("statusChanges", &Counter::statusChanges)
        .Operation("Ping", &Counter::Ping)
        .Operation(game::ControllerStatusChanged, &Counter::StatusChanged);
}

// A scene with a prompt panel of two icons (the second with a scale of 0), its inactive root
// and panel, a hint text, a 3D prompt icon and the localisation table.
std::string PromptScene() {
    // Brace depth matters in these literals: a list made up only of string-and-value pairs becomes
    // an object, so a lone component needs one more level to stay an array of one object. The
    // prompt panel and the 3D icon's component share the object "prompts", so one script drives
    // both.
    Json objects = Json::array({
        {{"id", "texts"}, {"components", {{{"type", "LocalizationTable"}}}}},
        {{"id", "events"}, {"components", {{{"type", "EventSystem"}}}}},
        {{"id", "root"}, {"active", false}},
        {{"id", "panel"}, {"active", false}},
        {{"id", "first"}, {"components", {{{"type", "RectTransform"}}}}},
        {{"id", "icon_a"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
        {{"id", "icon_b"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
        {{"id", "hint"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
        {{"id", "icon3d"}, {"components", {{{"type", "MeshRenderer"}}}}},
        {{"id", "prompts"},
         {"components",
          {{{"type", "ControllerPromptPanel"},
            {"panel", {{"ref", "panel"}}},
            {"selectionOnShow", {{"ref", "first"}}},
            {"promptRoot", {{"ref", "root"}}},
            {"hintText", {{"ref", "hint"}, {"component", "Text"}}},
            {"entries",
             {{{"image", {{"ref", "icon_a"}, {"component", "Image"}}},
               {"keyboardSprite", "key_icon"}, {"keyboardScale", 2.0}, {"gamepadSprite", "pad_icon"},
               {"gamepadScale", 0.5}},
              {{"image", {{"ref", "icon_b"}, {"component", "Image"}}},
               {"keyboardSprite", "key_icon"}, {"keyboardScale", 0.0}, {"gamepadSprite", "pad_icon"},
               {"gamepadScale", 0.0}}}}},
           {{"type", "InputPromptIcon"},
            {"keyboardMaterial", "key_mat"},
            {"gamepadMaterial", "pad_mat"},
            {"targetRenderer", {{"ref", "icon3d"}, {"component", "MeshRenderer"}}}}}}},
    });
    return Json{{"objects", objects}}.dump();
}

// Build list with the prompt scene at `index`, the others empty; loads it.
class PromptWorld {
public:
    // The panel picks its hint row and back target from the scene's index, so the scene has to sit
    // at its real place in the list. Fifteen entries cover indices 0 to 14, the highest one
    // tested.
    explicit PromptWorld(int index) {
        for (int i = 0; i < 15; ++i) source_.Add(i == index ? PromptScene() : R"({"objects": []})");
        engine::Runtime::Get().SetSceneSource(&source_);
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(engine::Runtime::Get().LoadSceneNow(index));
    }
    // The runtime was given a pointer to a member of this object, so it has to let go before the
    // member is destroyed. Members are destroyed after this body has run, which keeps the order
    // right.
    ~PromptWorld() { engine::Runtime::Get().SetSceneSource(nullptr); }

private:
    engine::MemorySceneSource source_;
};

// Looked up afresh on each call, so no test holds a reference across a scene load.
Ref<game::ControllerPromptPanel> Panel() { return Get<game::ControllerPromptPanel>("prompts"); }
Ref<engine::Image> Icon(const char* id) { return Get<engine::Image>(id); }

TEST(ControllerPromptTest, StyleFollowsTheLastActiveControllerOnlyWhenItChanges) {
    Fresh();
    PromptWorld world(3);
    frontend_test::Script("0.2 controller0 Gamepad down\n"
                          "0.4 controller0 Keyboard down\n"
                          "0.6 controller0 Gamepad down\n"
                          "0.8 controller0 Gamepad up\n");
    struct Row {
        // Each limit falls halfway between two script events, so a frame more or less does not
        // change which events have been seen.
        double until;
        bool keyboardMouse;
        const char* sprite;   // both icons' sprite; null: untouched
        // Icon b is configured with a scale of 0 for both styles and is expected at 1 throughout,
        // while icon a shows the configured 0.5 and 2.
        float scaleA, scaleB;
        const char* material;  // of the 3D icon
    };
    // The flag is false in both of the first two rows, yet the icons change between them. The
    // refresh therefore follows a change of active controller, not a change of the flag.
    const Row rows[] = {
        // Nothing used yet: no refresh, and the 3D icon shows the gamepad look.
        {0.1, false, nullptr, 1.0f, 1.0f, "pad_mat"},
        {0.3, false, "pad_icon", 0.5f, 1.0f, "pad_mat"},
        {0.5, true, "key_icon", 2.0f, 1.0f, "key_mat"},
        {0.7, false, "pad_icon", 0.5f, 1.0f, "pad_mat"},
        // The pad went away: no controller counts as keyboard/mouse.
        {0.9, true, "key_icon", 2.0f, 1.0f, "key_mat"},
    };
    for (const Row& row : rows) {
        while (engine::Time::realtimeSinceStartup() < row.until) frontend_test::Frames(1);
        SCOPED_TRACE(row.until);
        EXPECT_EQ(Panel()->keyboardMouse, row.keyboardMouse);
        // The two components each keep their own flag and have to agree at every step.
        EXPECT_EQ(Get<game::InputPromptIcon>("prompts")->keyboardMouse, row.keyboardMouse);
        EXPECT_EQ(Named("icon3d")->GetComponent<engine::Renderer>()->sharedMaterial()->name(), row.material);
        // Before the first refresh the icons have no sprite, so the name checks below would have
        // nothing to read. The prompt root must still be inactive at this point.
        if (!row.sprite) {
            EXPECT_FALSE(Icon("icon_a")->sprite());
            EXPECT_FALSE(Named("root")->activeSelf());
            continue;
        }
        EXPECT_TRUE(Named("root")->activeSelf());
        for (const char* id : {"icon_a", "icon_b"}) EXPECT_EQ(Icon(id)->sprite()->name(), row.sprite);
        EXPECT_FLOAT_EQ(Icon("icon_a")->transform().localScale().x, row.scaleA);
        EXPECT_FLOAT_EQ(Icon("icon_b")->transform().localScale().x, row.scaleB);
        // The icon takes its sprite's size.
        const float width = std::string(row.sprite) == "pad_icon" ? 40.0f : 10.0f;
        // The rect is in local units, so the icon's own scale of 0.5 or 2 does not enter: the
        // width stays 40 or 10.
        EXPECT_FLOAT_EQ(Icon("icon_a")->rectTransform()->rect().width, width);
    }
    // A scale of 0 was written back as 1 in the entry itself.
    EXPECT_FLOAT_EQ(Panel()->entries[1].keyboardScale, 1.0f);
    // Both styles have been shown by now, so both zero scales have been through the replacement.
    EXPECT_FLOAT_EQ(Panel()->entries[1].gamepadScale, 1.0f);
}

// Scenes 2 and 4 show row 3 and go back to scene 1; the other scenes listed show row 2 and go back
// to scene 4.
TEST(ControllerPromptTest, HintRowAndBackTargetByScene) {
    struct Case {
        int scene, row, back;
    };
    for (const Case c : {Case{0, 2, 4}, Case{1, 2, 4}, Case{2, 3, 1}, Case{3, 2, 4}, Case{4, 3, 1},
                         Case{11, 2, 4}, Case{14, 2, 4}}) {
        SCOPED_TRACE(c.scene);
        Fresh();
        // Stored before the scene loads, because the panel writes its hint in the language it
        // finds at start and does not follow later changes by itself. A value other than 0 also
        // shows that the setting is really read.
        engine::PlayerPrefs::SetInt(game::PrefLanguage, 5);
        PromptWorld world(c.scene);
        frontend_test::Frames(1);
        EXPECT_EQ(Panel()->sceneIndex, c.scene);
        // The expected text comes from the table itself, so a changed translation does not break
        // the test; only the row and language are fixed here.
        EXPECT_EQ(Get<engine::Text>("hint")->text(), game::LocalizationTable::Get(1, c.row, 5));
        Panel()->Back();
        // Back() leaves the load pending, and no frame runs before this check, so the panel's
        // scene is still the loaded one.
        EXPECT_EQ(engine::Runtime::Get().pendingScene(), c.back);
    }
}

TEST(ControllerPromptTest, HRewritesTheHintInTheLanguageStoredThen) {
    Fresh();
    PromptWorld world(4);
    frontend_test::Frames(2);
    // No language has been stored in this test yet, so the hint is expected from column 0.
    EXPECT_EQ(Get<engine::Text>("hint")->text(), game::LocalizationTable::Get(1, 3, 0));
    engine::PlayerPrefs::SetInt(game::PrefLanguage, 7);
    frontend_test::Frames(5);
    EXPECT_EQ(Get<engine::Text>("hint")->text(), game::LocalizationTable::Get(1, 3, 0));  // only on H
    // The key press has to fall after the seven frames already run and within the three that
    // follow. Changing either frame count means changing this time as well.
    frontend_test::Script(frontend_test::At(9) + " key H down\n");
    frontend_test::Frames(3);
    EXPECT_EQ(Get<engine::Text>("hint")->text(), game::LocalizationTable::Get(1, 3, 7));
}

TEST(ControllerPromptTest, ShowSelectsAndHideDeactivates) {
    Fresh();
    PromptWorld world(4);
    // Lets the scene start up first, so that there is a current event system for Show() to select
    // through.
    frontend_test::Frames(1);
    Panel()->Show();
    EXPECT_TRUE(Named("panel")->activeSelf());
    // Show() does two things, activating the panel and selecting the object set as
    // selectionOnShow. For Hide() only the deactivation is checked.
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject().get(), Named("first").get());
    Panel()->Hide();
    EXPECT_FALSE(Named("panel")->activeSelf());
}

TEST(ControllerConnectionWatcherTest, ADisconnectMessagesItsObjectUnlessSuppressedAndNeverAfterItIsGone) {
    Fresh();
    ASSERT_TRUE(frontend_test::Spawn(Json::array({
        {{"id", "w"}, {"name", "w"}, {"components", {{{"type", "ControllerConnectionWatcher"}}, {{"type", "Counter"}}}}},
        {{"id", "quiet"}, {"name", "quiet"},
         {"components", {{{"type", "ControllerConnectionWatcher"}, {"suppressMessage", true}}, {{"type", "Counter"}}}}},
    })));
    // Two full connect and disconnect pairs: the first is seen by both objects, the second ends
    // only after "w" has been destroyed.
    frontend_test::Script("0.1 controller0 Gamepad down\n0.2 controller0 Gamepad up\n"
                          "0.3 controller0 Gamepad down\n0.5 controller0 Gamepad up\n");
    frontend_test::Frames(15);  // connect and disconnect: one message
    // A count of 1 after a connect and a disconnect means that connecting alone sends nothing. The
    // 15 frames have to end after 0.2 and before the pad returns at 0.3.
    EXPECT_EQ(Get<Counter>("w")->statusChanges, 1);
    EXPECT_EQ(Get<Counter>("quiet")->statusChanges, 0);
    GameObject::Destroy(Named("w"));
    // Created after the first phase, so it counts only errors logged once the object is on its way
    // out. A message sent to the destroyed object would show up here.
    LogCapture log;
    frontend_test::Frames(30);
    // These 30 frames have to carry the script past the second disconnect at 0.5, otherwise the
    // check would pass without testing anything.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Get<Counter>("quiet")->statusChanges, 0);
}

// The first object carries an event system beside the selection component, the second does not.
// The second must do nothing and log no error, even though another event system exists in the
// scene.
TEST(InitialSelectionTest, SelectsThroughTheEventSystemOnItsObjectOnly) {
    Fresh();
    ASSERT_TRUE(frontend_test::Spawn(Json::array({
        {{"id", "target"}, {"name", "target"}},
        {{"id", "with"}, {"name", "with"},
         {"components", {{{"type", "EventSystem"}}, {{"type", "InitialSelection"}, {"firstSelection", {{"ref", "target"}}}}}}},
        {{"id", "without"}, {"name", "without"},
         {"components", {{{"type", "InitialSelection"}, {"firstSelection", {{"ref", "target"}}}}, {{"type", "HideCursor"}}}}},
    })));
    LogCapture log;
    frontend_test::Frames(1);
    EXPECT_EQ(Get<engine::EventSystem>("with")->currentSelectedGameObject().get(), Named("target").get());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // HideCursor sits on the object without an event system, so it is also shown to work there.
    EXPECT_FALSE(engine::Cursor::visible());
}

// A 200 x 100 button at the screen centre over a one-pixel texture of the given alpha.
void SpawnFilteredButton(float alpha, bool readable, bool withSprite) {
    std::string error;
    // With a single pixel, every point of the button reads the same alpha, so the click position
    // has no influence on the result.
    Json assets = {{"dot", {{"type", "Texture2D"}, {"width", 1}, {"height", 1}, {"readable", readable},
                            {"pixels", {{1, 1, 1, alpha}}}}},
                   {"dot_sprite", {{"type", "Sprite"}, {"texture", "dot"}, {"rect", {0, 0, 1, 1}}}}};
    ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(Json{{"assets", assets}}, "test", error)) << error;
    // Built apart from the rest so that the "sprite" key can be left out altogether in the case
    // without a sprite.
    Json image = {{"type", "Image"}};
    if (withSprite) image["sprite"] = "dot_sprite";
    // The whole click path is real: the input module reads the scripted mouse, the filter decides
    // whether the image is hit, and the button's click list calls Ping on "log". A ping count is
    // therefore a count of accepted hits.
    const Json objects = Json::array({
        {{"id", "events"}, {"components", {{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}}},
        {{"id", "log"}, {"name", "log"}, {"components", {{{"type", "Counter"}}}}},
        {{"id", "canvas"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}},
        {{"id", "button"}, {"parent", "canvas"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}},
           image,
           {{"type", "Button"}, {"onClick", {{{"ref", "log"}, {"component", "Counter"}, {"call", "Ping"}}}}},
           {{"type", "AlphaHitTestFilter"}}}}},
    });
    ASSERT_TRUE(frontend_test::Spawn(objects));
}

// The limit lies at 0.1 and is exclusive: 0.098 and 0.1 itself miss, 0.102 hits. The two rows with
// nothing to read use an alpha of 0, so their click cannot be owed to an opaque pixel.
TEST(AlphaHitTestFilterTest, APointerClickHitsOnlyWhereTheSpriteIsOpaqueEnough) {
    struct Case {
        const char* name;
        float alpha;
        bool readable, withSprite;
        int pings, errors;
    };
    for (const Case c : {Case{"below", 0.098f, true, true, 0, 0}, Case{"exactly", 0.1f, true, true, 0, 0},
                         Case{"above", 0.102f, true, true, 1, 0},
                         // Nothing to read: every point hits, after the errors of Awake.
                         Case{"unreadable", 0.0f, false, true, 1, 2}, Case{"no sprite", 0.0f, true, false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Has to exist before the button is spawned, because the expected errors are logged while
        // the filter wakes up.
        LogCapture log;
        SpawnFilteredButton(c.alpha, c.readable, c.withSprite);
        // The point is 10 right of the centre and 5 below it, well inside the button's 540 to 740
        // by 310 to 410.
        frontend_test::Script("0.1 mouse move 650 355\n0.2 mouse left down\n0.3 mouse left up\n");
        frontend_test::Frames(30);
        EXPECT_EQ(Get<Counter>("log")->pings, c.pings);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        if (c.errors) {
            // The text is checked only where errors are expected; the other rows are covered by
            // the count of 0.
            EXPECT_TRUE(log.Contains(game::AlphaHitTestErrorMessage));
        }
    }
}

// A sprite cut from an atlas, on a button whose pivot is its left edge: a point is read through
// the pivot and the sprite's own rectangle, not the whole texture. The atlas is 8 x 1: the other
// sprite (0-3) and the right half of this one (6, 7) opaque, its left half (4, 5) clear.
TEST(AlphaHitTestFilterTest, APointIsReadThroughThePivotAndTheSpritesRectangleOnAnAtlas) {
    Fresh();
    Json pixels = Json::array();
    // Pixels run from left to right, so the positions in this list are the atlas x coordinates 0
    // to 7.
    for (float a : {1, 1, 1, 1, 0, 0, 1, 1}) pixels.push_back({1, 1, 1, a});
    std::string error;
    // The cut starts at x 4 and is 4 wide, so a fraction f across the button reads atlas x 4 + 4f.
    // Fractions below a half land on the clear pixels, the rest on the opaque ones.
    Json assets = {{"atlas", {{"type", "Texture2D"}, {"width", 8}, {"height", 1}, {"readable", true}, {"pixels", pixels}}},
                   {"cut", {{"type", "Sprite"}, {"texture", "atlas"}, {"rect", {4, 0, 4, 1}}}}};
    ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(Json{{"assets", assets}}, "test", error)) << error;
    ASSERT_TRUE(frontend_test::Spawn(Json::array({
        {{"id", "events"}, {"components", {{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}}}},
        {{"id", "log"}, {"name", "log"}, {"components", {{{"type", "Counter"}}}}},
        {{"id", "canvas"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}},
        {{"id", "button"}, {"parent", "canvas"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}, {"pivot", {0, 0.5}}},
           {{"type", "Image"}, {"sprite", "cut"}},
           {{"type", "Button"}, {"onClick", {{{"ref", "log"}, {"component", "Counter"}, {"call", "Ping"}}}}},
           {{"type", "AlphaHitTestFilter"}}}}},
    })));
    // The button spans x 640..840 from the screen centre: 680 is a fifth across (clear), 820 nine tenths.
    frontend_test::Script("0.1 mouse move 680 360\n0.2 mouse left down\n0.3 mouse left up\n"
                          "0.6 mouse move 820 360\n0.7 mouse left down\n0.8 mouse left up\n");
    frontend_test::Frames(30);
    // (680 - 640) / 200 = 0.2, which reads x 4.8, the clear pixel 4. Either mistake would hit
    // instead: over the whole atlas 0.2 * 8 = 1.6 is opaque, and taking the pivot as centred gives
    // 0.7 and x 6.8, opaque too. The first 30 frames must end after this click and before the
    // second one.
    EXPECT_EQ(Get<Counter>("log")->pings, 0);
    frontend_test::Frames(30);
    // (820 - 640) / 200 = 0.9 reads x 7.6, the opaque pixel 7. The total of 1 comes from this
    // click alone.
    EXPECT_EQ(Get<Counter>("log")->pings, 1);
}

}  // namespace
