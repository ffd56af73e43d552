// The on-screen overlays at 1920 x 1080: the panel and console layouts, the frame-rate boxes,
// the console's 16-line window, the frame-rate values and the spin test's shader value.
#include <gtest/gtest.h>

#include <utility>

#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_recorder.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "frontend/arrow_key_spin_test.h"
#include "frontend/fps_label.h"
#include "frontend/hud_fps_readout.h"
#include "frontend/on_screen_log_console.h"
#include "frontend/screen_percent_label.h"
#include "tests/frontend/frontend_test.h"

using engine::Rect;
using frontend_test::Frames;
using frontend_test::Get;
using frontend_test::Json;
using game::OnScreenLogConsole;

namespace {

// The request is followed by a single frame so that the new size is in force before the caller
// spawns or lays out anything. Tests that never call this get rectangles measured on a screen of
// 1280 x 720.
void FullHd() {
    engine::Screen::SetResolution(1920, 1080, false);
    Frames(1);
}

TEST(OverlayLayoutTest, PanelAndConsoleAt1920x1080) {
    struct Case {
        float margin;
        int top, left, width, height;
        Rect panel;             // ScreenPercentLabel from an empty rectangle
        int consoleX, consoleY, consoleWidth;
    };
    // For the panel, the margin and the top or left percentage add up to one inset, taken off both
    // sides; the width and height percentages are then subtracted from what is left. Second row:
    // 10 + 5 = 15 percent of 1080 is 162, and 1080 - 2 * 162 = 756. Last row: 1536 - 960 = 576 and
    // 864 - 540 = 324. The console keeps a 70-pixel inset on an axis until that axis has a
    // percentage of its own.
    const Case cases[] = {
        {0, 0, 0, 0, 0, Rect(0, 0, 1920, 1080), 70, 70, 1780},
        {10, 5, 0, 0, 0, Rect(192, 162, 1536, 756), 70, 162, 1780},  // the margin alone moves no console
        {10, 0, 10, 0, 0, Rect(384, 108, 1152, 864), 384, 70, 1152},
        {10, 0, 0, 50, 50, Rect(192, 108, 576, 324), 70, 70, 768},
    };
    for (const Case& c : cases) {
        // The weights fold the fields into one number that tells the rows apart in a failure
        // message: 0, 60, 1010 and 50010.
        SCOPED_TRACE(c.margin + c.top * 10 + c.left * 100 + c.width * 1000);
        game::ScreenPercentLabel panel;
        panel.marginPercent = c.margin;
        panel.topPercent = c.top;
        panel.leftPercent = c.left;
        panel.widthPercent = c.width;
        panel.heightPercent = c.height;
        EXPECT_EQ(panel.Layout(1920, 1080), c.panel);
        OnScreenLogConsole console;
        console.marginPercent = c.margin;
        console.topPercent = c.top;
        console.leftPercent = c.left;
        console.widthPercent = c.width;
        // No height is set or checked here, because the console's height depends on how many lines
        // it holds.
        console.ApplyLayout(1920, 1080);
        EXPECT_EQ(console.x, c.consoleX);
        EXPECT_EQ(console.y, c.consoleY);
        EXPECT_EQ(console.width, c.consoleWidth);
    }
}

TEST(OverlayLayoutTest, FrameRateBoxesShareTheirRightEdgeAt95Percent) {
    frontend_test::Fresh();
    FullHd();
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "o"}, {"name", "o"},
                                       {"components", {{{"type", "HudFpsReadout"}}, {{"type", "FrameCounterLabel"}}}}}}));
    Frames(2);
    std::vector<Rect> boxes;
    for (const auto& call : engine::GuiRecorder::LastFrame())
        if (call.kind == engine::GuiDrawKind::Box) boxes.push_back(call.rect);
    ASSERT_EQ(boxes.size(), 2u);
    // Line height of a 24-point label: 29; plus 16.
    EXPECT_EQ(boxes[0], Rect(1720, 930, 104, 45));
    // Both boxes end at 1720 + 104 = 1824, which is 95 percent of 1920; the margin of 96 checked
    // below is the other 5 percent. Their tops are 50 apart, so boxes 45 high leave a gap of 5.
    EXPECT_EQ(boxes[1], Rect(1720, 980, 104, 45));
    EXPECT_EQ(Get<game::HudFpsReadout>("o")->rightMargin, 96);
}

TEST(ScreenPercentLabelTest, BoxesTheTextureAndTextThenDrawsTheTextLabelInTheSkinsLabelStyle) {
    frontend_test::Fresh(R"({"tex": {"type": "Texture2D", "width": 1, "height": 1}})");
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "p"}, {"name", "p"},
                                       {"components", {{{"type", "ScreenPercentLabel"}, {"texture", "tex"},
                                                        {"fontSize", 0}, {"marginPercent", 10}, {"text", "Info"}}}}}}));
    Frames(1);
    auto panel = Get<game::ScreenPercentLabel>("p");
    EXPECT_EQ(panel->fontSize, 16);  // 0 or less becomes 16
    // The two calls are the texture's box and the text's box. The third call appears only after
    // SetText has supplied a string, which is kept apart from the text field.
    EXPECT_EQ(engine::GuiRecorder::LastFrame().size(), 2u);  // no drawable yet
    panel->SetText("hello");
    EXPECT_EQ(panel->GetText(), "hello");
    Frames(1);
    const auto& calls = engine::GuiRecorder::LastFrame();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, "tex");
    EXPECT_EQ(calls[1].text, "Info");
    EXPECT_EQ(calls[2].text, "hello");
    // The 10 percent margin on the 1280 x 720 screen gives insets of 128 and 72, leaving 1280 -
    // 256 = 1024 by 720 - 144 = 576.
    EXPECT_EQ(calls[2].rect, Rect(128, 72, 1024, 576));
    // The skin's own label style was changed, for every later user.
    const engine::GUIStyle& label = *engine::GUI::skin().FindStyle(game::LabelStyleName);
    EXPECT_EQ(label.fontSize, 16);
    EXPECT_EQ(label.alignment, engine::TextAnchor::UpperLeft);
    EXPECT_FALSE(label.wordWrap);
}

TEST(OnScreenLogConsoleTest, KeepsTheLast16LinesEachOnOneLine) {
    frontend_test::Fresh();
    // The lines are static and belong to no spawned console, so each test empties them itself
    // before it counts.
    OnScreenLogConsole::Clear();
    for (int i = 1; i <= 17; ++i) OnScreenLogConsole::Log("line " + std::to_string(i));
    ASSERT_EQ(OnScreenLogConsole::lines.size(), 16u);
    EXPECT_EQ(OnScreenLogConsole::lines.front(), "line 2");
    OnScreenLogConsole::Clear();
    // The newline and the strip text each turn into one separator, so the message stays a single
    // entry in the window.
    OnScreenLogConsole::Log(std::string("two\nparts") + game::LogStripText + "end");
    ASSERT_EQ(OnScreenLogConsole::lines.size(), 1u);
    EXPECT_EQ(OnScreenLogConsole::lines[0],
              std::string("two") + game::JoinSeparator + "parts" + game::JoinSeparator + "end");
    // An empty strip text takes nothing out (and ends).
    EXPECT_EQ(OnScreenLogConsole::OneLine("a b", ""), "a b");
    // Every occurrence goes, at either end and side by side; a separator that forms the strip
    // text again with its neighbours is not taken out a second time.
    struct Case {
        const char *message, *strip, *line;
    } cases[] = {
        {"<br>a<br><br>b<br>", "<br>", " a  b "}, {"\n", "<br>", " "}, {"plain", "<br>", "plain"},
        {"   ", "  ", "  "},                     {"a..b", ".", "a  b"}, {"a. .b", ". .", "a b"},
    };
    // The expected strings show the separator as one space. Three spaces stripped of two-space
    // pairs give two: the first pair becomes one space, the third space is kept, and the new pair
    // they form is left alone.
    for (const Case& c : cases) EXPECT_EQ(OnScreenLogConsole::OneLine(c.message, c.strip), c.line) << c.message;
}

TEST(OnScreenLogConsoleTest, TheBoxGrowsWithTheLines) {
    frontend_test::Fresh();
    OnScreenLogConsole::Clear();
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "c"}, {"name", "c"}, {"components", {{{"type", "OnScreenLogConsole"}}}}}}));
    OnScreenLogConsole::Log("one");
    OnScreenLogConsole::Log("two");
    Frames(2);
    const auto& calls = engine::GuiRecorder::LastFrame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, game::LogConsoleTitle);
    // The console has no percentages here, so it uses the 70-pixel insets: 1280 - 140 = 1140 wide.
    // Two lines of 29 plus 6 make it 64 high.
    EXPECT_EQ(calls[0].rect, Rect(70, 70, 1280 - 140, 2 * 29 + 6));
    EXPECT_EQ(calls[1].text, std::string(game::JoinSeparator) + "one\n" + game::JoinSeparator + "two\n");
}

TEST(FrameRateTest, TheLabelCountsSecondsAndTheReadoutAveragesSkippingPausedFrames) {
    frontend_test::Fresh();
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "o"}, {"name", "o"},
                                       {"components", {{{"type", "FpsLabel"}}, {{"type", "HudFpsReadout"}}}}}}));
    Frames(1);
    EXPECT_FLOAT_EQ(Get<game::FpsLabel>("o")->framesPerSecond, 1.0f);
    // Frames last a sixtieth of a second, so 70 of them complete at least one full second of
    // counting and replace the 1 shown after the first frame.
    Frames(70);
    EXPECT_NEAR(Get<game::FpsLabel>("o")->framesPerSecond, 60.0f, 1.0f);
    EXPECT_NEAR(Get<game::HudFpsReadout>("o")->framesPerSecond, 60.0f, 0.5f);
    // With the time scale at zero a frame takes no scaled time, so averaging it in would mean
    // dividing by zero. The readout has to hold its last value, finite and near 60, through all 90
    // such frames.
    engine::Time::setTimeScale(0.0f);
    Frames(90);
    const float paused = Get<game::HudFpsReadout>("o")->framesPerSecond;
    EXPECT_TRUE(std::isfinite(paused));
    EXPECT_NEAR(paused, 60.0f, 0.5f);
    // The scale is global engine state, so it is put back before the test ends.
    engine::Time::setTimeScale(1.0f);
}

TEST(ArrowKeySpinTestTest, TheShaderValueFollowsTheSpinClamped) {
    frontend_test::Fresh("{\"m\": {\"type\": \"Material\"}}");
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "s"}, {"name", "s"},
                                       {"components", {{{"type", "MeshRenderer"}, {"materials", {"m"}}},
                                                       {{"type", "Rigidbody"}, {"useGravity", false}},
                                                       {{"type", "ArrowKeySpinTest"}, {"torque", 5.0},
                                                        {"targetRenderer", {{"ref", "s"}, {"component", "MeshRenderer"}}}}}}}}));
    Frames(1);
    auto body = Get<engine::Rigidbody>("s");
    // The limit of 100 leaves room for the spins up to 60 that are set below; a lower limit could
    // cut them before the component reads them.
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 100.0f);
    struct Case {
        float spin, value;
    };
    // The value is the spin about x divided by -100 and held within 0.25 either way: 10 gives
    // -0.1, while -40 would give 0.4 and is cut to 0.25.
    for (const Case c : {Case{-25, 0.25f}, Case{-40, 0.25f}, Case{10, -0.1f}, Case{25, -0.25f}, Case{60, -0.25f}}) {
        body->setAngularVelocity(engine::Vector3(c.spin, 0, 0));
        // Update is called directly, with no frame in between, so no physics step can alter the
        // spin just set.
        Get<game::ArrowKeySpinTest>("s")->Update();
        EXPECT_NEAR(Get<engine::Renderer>("s")->material()->GetFloat(game::SpinShaderProperty), c.value, 1e-5)
            << c.spin;
    }
    // Up spins it backwards about x, down forwards.
    for (const auto& [key, sign] : {std::pair{"UpArrow", -1.0f}, std::pair{"DownArrow", 1.0f}}) {
        // The spin left by the previous key is cleared, so the result comes from this key alone.
        body->setAngularVelocity(engine::Vector3());
        const int now = engine::Time::frameCount();
        // Script times are absolute frame numbers, hence the offset from now. The key is held for
        // ten frames, and the 20 frames stepped below cover both the press and the release.
        // Multiplying by the sign lets one comparison check both directions.
        frontend_test::Script(frontend_test::At(now + 2) + " key " + key + " down\n" + frontend_test::At(now + 12) +
                              " key " + key + " up\n");
        Frames(20);
        EXPECT_GT(sign * body->angularVelocity().x, 0.3f) << key;
    }
}

}  // namespace
