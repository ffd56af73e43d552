// Styles and the shared skin, text metrics, and what a repaint records.
#include "engine/core/debug.h"
#include "engine/data/scene_loader.h"
#include "engine/gui/gui_skin.h"
#include "engine/gui/gui_style.h"
#include "engine/render/texture2d.h"
#include "tests/engine/gui/gui_probe.h"

using namespace engine;

namespace {

class GuiStyleTest : public guitest::GuiTest {};

TEST_F(GuiStyleTest, ACopyOfASkinStyleIsIndependentOfTheSkin) {
    // Taken by value, unlike the reference to the same style further down, which writes through to
    // the skin.
    GUIStyle copy = GUI::skin().label;
    copy.fontSize = 40;
    copy.normal.textColor = Color::red();
    EXPECT_EQ(GUI::skin().label.fontSize, 0);
    EXPECT_NE(GUI::skin().label.normal.textColor, Color::red());
    // Changing the skin's own style changes it for every later user.
    GUIStyle& shared = GUI::skin().GetStyle("label");
    shared.fontSize = 30;
    EXPECT_EQ(GUI::skin().label.fontSize, 30);
    EXPECT_EQ(copy.fontSize, 40);
}

TEST_F(GuiStyleTest, ResettingTheSkinRestoresTheDefaults) {
    // A newly built skin serves as the yardstick, so the test need not repeat the default values.
    const GUISkin defaults;
    GUI::skin().box.alignment = TextAnchor::LowerRight;
    GUI::skin().customStyles.push_back(GUIStyle("menuItem"));
    GUI::ResetSkin();
    EXPECT_EQ(GUI::skin().box, defaults.box);
    EXPECT_TRUE(GUI::skin().customStyles.empty());
    // A fresh run resets it too.
    GUI::skin().label.wordWrap = !defaults.label.wordWrap;
    engine::testing::FreshRun();
    EXPECT_EQ(GUI::skin().label, defaults.label);
}

TEST_F(GuiStyleTest, StylesAreFoundByNameAmongBuiltInAndCustomStyles) {
    GUISkin& skin = GUI::skin();
    // Addresses are compared to show that the lookup returns the skin's own style and not a copy.
    // The names "Button" and "title" show that letter case is ignored.
    EXPECT_EQ(&skin.GetStyle("label"), &skin.label);
    EXPECT_EQ(&skin.GetStyle("Button"), &skin.button);
    EXPECT_EQ(&skin.GetStyle("horizontalSliderThumb"), &skin.horizontalSliderThumb);
    skin.customStyles.push_back(GUIStyle("Title"));
    EXPECT_EQ(skin.FindStyle("title"), &skin.customStyles[0]);
    LogCapture log;
    EXPECT_EQ(skin.FindStyle("nothing"), nullptr);
    // Unlike FindStyle, which returns null, GetStyle yields a usable style for an unknown name.
    // The two lookups together log a single warning.
    GUIStyle& missing = skin.GetStyle("nothing");
    EXPECT_EQ(missing.fontSize, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(GuiStyleTest, LineHeightIsAFixedFunctionOfTheFontSize) {
    struct Case {
        int fontSize;
        float lineHeight;
    } cases[] = {{0, 16}, {10, 12}, {13, 16}, {16, 19}, {24, 29}, {25, 30}, {100, 120}};
    GUIStyle style;
    // The heights match 1.2 times the font size, rounded to the nearest whole number: 16 gives
    // 19.2 and so 19, 24 gives 28.8 and so 29. Size 0 measures the same as size 13.
    for (const Case& c : cases) {
        style.fontSize = c.fontSize;
        EXPECT_EQ(style.lineHeight(), c.lineHeight) << c.fontSize;
    }
}

TEST_F(GuiStyleTest, SizesUseAFixedCharacterWidthAndThePadding) {
    GUIStyle style;
    style.fontSize = 20;  // characters 10 wide, lines 24 high
    // The width is that of the longest line, 3 * 10, and the height is 2 lines * 24.
    EXPECT_EQ(style.CalcSize(GUIContent("abc\nde")), Vector2(30, 48));
    // Five bytes but three characters, as each accented letter takes two bytes in UTF-8.
    EXPECT_EQ(style.CalcSize(GUIContent("\xC3\xA9t\xC3\xA9")), Vector2(30, 24));  // counted in characters
    style.padding = RectOffset(2, 3, 4, 5);
    // The first two paddings add to the width, 30 + 2 + 3, and the last two to the height, 24 + 4
    // + 5.
    EXPECT_EQ(style.CalcSize(GUIContent("abc")), Vector2(35, 33));

    struct Case {
        const char* text;
        bool wrap;
        float width;
        float height;
    } cases[] = {
        {"aa bb cc", false, 55, 33},  // one line however narrow
        {"aa bb cc", true, 55, 57},   // "aa bb" fills the 50 inside the padding exactly
        {"aa bb cc", true, 54, 81},
        {"aa\nbb cc", true, 1000, 57},
        {"longword", true, 25, 33},  // a word longer than the line stays whole
    };
    // Each height is the number of lines * 24 plus 9 of padding, so 33, 57 and 81 mean one, two
    // and three lines. At width 54 only 49 remain inside, too few for the 50 of "aa bb", and each
    // word gets its own line.
    for (const Case& c : cases) {
        style.wordWrap = c.wrap;
        EXPECT_EQ(style.CalcHeight(GUIContent(c.text), c.width), c.height) << c.text << " @" << c.width;
    }
}

// A component that keeps a style as a field, as on-screen overlays do.
class Styled : public MonoBehaviour {
public:
    GUIStyle style;
};

TEST_F(GuiStyleTest, ScenesSetStyleFieldsAndInstantiateCopiesThem) {
    // The registry is a single shared instance that outlasts a test, so the type is added only if
    // it is not there yet, for instance when the test is repeated in one process.
    if (!TypeRegistry::Instance().Find("Styled"))
        TypeRegistry::Instance().Add<Styled>("Styled").Base("MonoBehaviour").Field("style", &Styled::style);
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "fps", "components": [{"type": "Styled", "style": {
        "fontSize": 14, "alignment": 6, "wordWrap": true, "padding": [1, 2, 3, 4],
        "normal": {"textColor": [1, 0, 0, 1]}}}]}]})",
                                   error))
        << error;
    auto styled = GameObject::Find("fps")->GetComponent<Styled>();
    EXPECT_EQ(styled->style.fontSize, 14);
    EXPECT_EQ(styled->style.alignment, TextAnchor::LowerLeft);
    EXPECT_TRUE(styled->style.wordWrap);
    EXPECT_EQ(styled->style.padding, RectOffset(1, 2, 3, 4));
    EXPECT_EQ(styled->style.normal.textColor, Color::red());
    // The copy is compared as a whole style, so a field that cloning dropped would show up here.
    auto copy = Object::Instantiate(Ref<GameObject>(&styled->gameObject()))->GetComponent<Styled>();
    EXPECT_EQ(copy->style, styled->style);
    // Keys are case-sensitive: "fontsize" is not "fontSize", and the spawn fails with an error
    // that names the key instead of skipping it.
    EXPECT_FALSE(SceneLoader::Spawn(R"({"objects": [{"id": "x", "components": [{"type": "Styled",
        "style": {"fontsize": 14}}]}]})",
                                    error));
    EXPECT_NE(error.find("fontsize: unknown key"), std::string::npos) << error;
}

// ---- What the repaint records

TEST_F(GuiStyleTest, TheRepaintRecordsEachCallWithASnapshotOfItsStyle) {
    Texture2D icon(8, 8);
    icon.setName("icon");
    Probe("hud", [&] {
        GUI::Box(Rect(10, 20, 200, 50), "Title");
        GUI::Box(Rect(10, 20, 200, 50), &icon);
        // Set after the boxes, so it tints only the label.
        GUI::setColor(Color(1, 0, 0, 0.5f));
        GUI::Label(Rect(12, 40, 100, 20), "42");
        // After the repaint's call: the record keeps what was drawn.
        if (Type() == EventType::Repaint) GUI::skin().label.fontSize = 99;
    });
    // The point also lies inside the label, which spans x 12 to 112 and y 40 to 60, hence the
    // hover flag checked below.
    GuiInput::ScriptClick(Vector2(50, 45));  // input events record nothing
    Step();
    const auto& frame = GuiRecorder::LastFrame();
    // OnGUI ran four times in this frame, for layout, press, release and repaint, yet each control
    // is recorded once.
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].kind, GuiDrawKind::Box);
    EXPECT_EQ(frame[0].text, "Title");
    EXPECT_EQ(frame[0].style.name, "box");
    EXPECT_EQ(frame[1].texture, "icon");
    EXPECT_EQ(frame[2].kind, GuiDrawKind::Label);
    EXPECT_EQ(frame[2].rect, Rect(12, 40, 100, 20));
    EXPECT_EQ(frame[2].style.fontSize, 0);
    EXPECT_EQ(frame[2].color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(frame[2].hover);
    EXPECT_EQ(frame[2].owner, "hud");
    Step();
    EXPECT_EQ(GuiRecorder::LastFrame()[2].style.fontSize, 99);  // the skin change shows next frame
}

TEST_F(GuiStyleTest, HigherDepthsAreDrawnFirstAndGuiStateStartsAfreshInEachCall) {
    Probe("front", [] {
        GUI::setEnabled(false);
        GUI::setColor(Color::green());
        GUI::Label(Rect(0, 0, 10, 10), "front");
    });
    Probe("back", [] {
        // The depth is set from within OnGUI, and it already decides the order in the very first
        // frame: this probe is created second but recorded first.
        GUI::setDepth(1);
        GUI::Label(Rect(0, 0, 10, 10), "back");
    });
    Step();
    const auto& frame = GuiRecorder::LastFrame();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].text, "back");
    EXPECT_EQ(frame[1].text, "front");
    EXPECT_TRUE(frame[0].enabled);  // front's GUI.enabled = false did not carry over
    EXPECT_EQ(frame[0].color, Color::white());
    EXPECT_FALSE(frame[1].enabled);
}

TEST_F(GuiStyleTest, AStyleArgumentIsUsedInPlaceOfTheSkinStyle) {
    GUIStyle big = GUI::skin().button;
    big.fontSize = 24;
    big.fontStyle = FontStyle::BoldAndItalic;
    Probe("menu", [&] { GUI::Button(Rect(0, 0, 100, 32), "Go", big); });
    Step();
    ASSERT_EQ(GuiRecorder::LastFrame().size(), 1u);
    // The whole style is compared. The recorded kind comes from the call, so it stays Button
    // whatever style is passed.
    EXPECT_EQ(GuiRecorder::LastFrame()[0].style, big);
    EXPECT_EQ(GuiRecorder::LastFrame()[0].kind, GuiDrawKind::Button);
}

}  // namespace
