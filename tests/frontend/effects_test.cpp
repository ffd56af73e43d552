// Texture, shader and animation effects: the flipbook's slicing and frame choice, its test
// panel's buttons, the scrollers, the blink, the sky's turn and the animation setters.
#include <gtest/gtest.h>

#include "common/presentation_names.h"
#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/gui/gui_recorder.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "frontend/flipbook_animator.h"
#include "frontend/texture_blink.h"
#include "frontend/uv_scroller.h"
#include "tests/frontend/frontend_test.h"

using engine::Color;
using engine::Texture2D;
using engine::Vector2;
using frontend_test::Frames;
using frontend_test::Get;
using frontend_test::Json;
using frontend_test::Named;

namespace {

// A sheet whose cell (column, row from the top) has the colour (column / 10, row / 10, 0, 1).
void AddSheet(const std::string& name, int width, int height, int columns, int rows, bool readable = true) {
    auto sheet = std::make_unique<Texture2D>(width, height);
    // The integer division drops the remainder: 1030 pixels in 8 columns gives cells of 128, and
    // the last 6 pixel columns stay unpainted. The slicing test relies on such strips to show that
    // they end up in no frame.
    const int cw = width / columns, ch = height / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Color color(c / 10.0f, r / 10.0f, 0, 1);
            // Texture rows count up from the bottom while r counts down from the top, hence the
            // flip. With 8 rows of 128 pixels, row 0 goes to y = 896 and row 7 to y = 0.
            sheet->SetPixels(c * cw, (rows - 1 - r) * ch, cw, ch, std::vector<Color>(cw * ch, color));
        }
    // Set after the cells are painted, so the painting itself does not depend on the flag.
    sheet->setReadable(readable);
    // The database takes ownership here, and sheet is null afterwards. Tests reach the texture
    // through its name.
    engine::AssetDatabase::Instance().Add(name, std::move(sheet));
}

// Puts one renderer and one animator on an object with the name the animator's target goes by. The
// material refers to the sheet by name, so AddSheet has to run first. The function must return
// void because ASSERT_TRUE returns from it on failure, which ends this helper but not the calling
// test.
void SpawnFlipbook(const std::string& sheet, Json fields = Json::object()) {
    std::string error;
    ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(
        Json{{"assets", {{"sheet_material", {{"type", "Material"}, {"mainTexture", sheet}}}}}}, "test", error))
        << error;
    // fields is a copy, so the type can be added without touching the caller's value. A test
    // passes just the settings it cares about and the animator's defaults cover the others.
    fields["type"] = "FlipbookAnimator";
    ASSERT_TRUE(frontend_test::Spawn({{{"id", "fb"}, {"name", game::FlipbookTargetName},
                                       {"components", {{{"type", "MeshRenderer"}, {"materials", {"sheet_material"}}}, fields}}}}));
}
engine::Ref<game::FlipbookAnimator> Flipbook() { return Get<game::FlipbookAnimator>("fb"); }

// cut is the number of frames that really hold a texture, which is the smaller of columns * rows
// and frameCount.
TEST(FlipbookTest, SlicesInReadingOrderAndLeavesTheEdgesOver) {
    struct Case {
        int width, height, columns, rows, frameCount;
        int cut, frameWidth, frameHeight;
    };
    // The 1030 cases leave 6 pixels over on one axis and still give 128 x 128 frames. 60 frames
    // use part of the 64 cells, and 100 frames leave 36 entries without a texture. The 4 x 2 grid
    // would show columns and rows being swapped, which a square grid can hide in the frame size.
    for (const Case c : {Case{1024, 1024, 8, 8, 64, 64, 128, 128}, Case{1030, 1024, 8, 8, 64, 64, 128, 128},
                         Case{1024, 1030, 8, 8, 64, 64, 128, 128}, Case{256, 128, 8, 8, 60, 60, 32, 16},
                         Case{256, 128, 8, 8, 100, 64, 32, 16}, Case{64, 64, 4, 2, 8, 8, 16, 32}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.frameCount));
        frontend_test::Fresh();
        AddSheet("sheet", c.width, c.height, c.columns, c.rows);
        SpawnFlipbook("sheet", {{"columns", c.columns}, {"rows", c.rows}, {"frameCount", c.frameCount}});
        Frames(1);
        auto& frames = Flipbook()->frames;
        // The list has frameCount entries even when the grid has fewer cells, so code that indexes
        // it must expect empty entries at the end.
        ASSERT_EQ(static_cast<int>(frames.size()), c.frameCount);
        int cut = 0;
        for (auto& f : frames) cut += static_cast<bool>(f);
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(frames[0]->width(), c.frameWidth);
        EXPECT_EQ(frames[0]->height(), c.frameHeight);
        // Frame i is cell (i % columns, i / columns) counted from the top left.
        for (int i : {0, c.columns - 1, c.columns, c.cut - 1}) {
            // A cell has one flat colour, so a single pixel identifies it. The indices are the two
            // ends of the first row, the start of the second and the last frame cut. For 60 frames
            // on 8 columns the last is 59, column 3 and row 7, so red is 0.3 and green 0.7.
            const Color got = frames[i]->GetPixel(0, 0);
            EXPECT_NEAR(got.r, (i % c.columns) / 10.0f, 1e-5) << i;
            EXPECT_NEAR(got.g, (i / c.columns) / 10.0f, 1e-5) << i;
        }
    }
}

// Covers a zero and a negative count, a sheet that can't be read, and sheets smaller than the
// grid, where 4 / 8 and 7 / 8 both come to 0 pixels in integer division.
TEST(FlipbookTest, ABadGridOrAnUnreadableSheetCutsNothing) {
    struct Case {
        int columns, rows;
        bool readable;
        int width = 64, height = 64;
        const char* said = "";
    };
    for (const Case c : {Case{0, 8, true}, Case{8, -1, true}, Case{8, 8, false},
                         Case{8, 8, true, 4, 64, "frames would be 0 x 8 pixels"},
                         Case{8, 8, true, 64, 7, "frames would be 8 x 0 pixels"}}) {
        frontend_test::Fresh();
        // Opened before the spawn so that an error raised during set-up is counted too.
        engine::LogCapture log;
        AddSheet("sheet", c.width, c.height, 1, 1, c.readable);
        SpawnFlipbook("sheet", {{"columns", c.columns}, {"rows", c.rows}});
        // Three frames with one error expected: a failed cut is reported once and not tried again
        // with a new message each frame.
        Frames(3);
        for (auto& f : Flipbook()->frames) EXPECT_FALSE(f);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.columns << " " << c.rows << " " << c.width << "x" << c.height;
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
    }
}

// Zero and negative rates must both hold still. 90 frames are 1.5 s at 60 frames a second, long
// enough for a running clock to leave frame 0.
TEST(FlipbookTest, NoFramesPerSecondHoldsFrameZero) {
    for (int fps : {0, -5}) {
        frontend_test::Fresh();
        AddSheet("sheet", 64, 64, 8, 8);
        SpawnFlipbook("sheet", {{"framesPerSecond", fps}});
        auto material = Named(game::FlipbookTargetName)->GetComponent<engine::Renderer>()->material();
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            // Compares texture pointers, because the frames of this sheet are separate textures
            // and identity tells which one is on screen.
            ASSERT_EQ(material->mainTexture().get(), Flipbook()->frames.at(0).get()) << fps << " fps, frame " << i;
        }
    }
}

TEST(FlipbookTest, TheClockPicksTheFrameAndCellsPastTheFramesKeepThePreviousOne) {
    frontend_test::Fresh();
    AddSheet("sheet", 64, 64, 8, 8);
    SpawnFlipbook("sheet", {{"frameCount", 60}});
    Frames(1);
    auto fb = Flipbook();
    // Read after the first frame has run. The cases below add to it, so they don't depend on how
    // much time passed before the flipbook started.
    const float t0 = fb->startTime;
    struct Case {
        float seconds;
        int frame;
    };
    // At 26 cells a second the half-cell offsets keep clear of rounding at a cell's edge. Cell 61
    // lies past the 60 frames, so FrameAt gives -1. The cycle has 64 cells, not 60: 64.5 wraps to
    // 0.5, frame 0, and 73.5 wraps to 9.5, frame 9.
    for (const Case c : {Case{0.0f, 0}, Case{7.5f / 26, 7}, Case{59.5f / 26, 59}, Case{61.0f / 26, -1},
                         Case{64.5f / 26, 0}, Case{(64.0f + 9.5f) / 26, 9}})
        EXPECT_EQ(fb->FrameAt(t0 + c.seconds), c.frame) << c.seconds;
    // On screen: the main texture follows, and stays on frame 59 for cells 60 to 63.
    auto material = Named(game::FlipbookTargetName)->GetComponent<engine::Renderer>()->material();
    // 200 frames are 3.3 s, about 86 cells, so the loop crosses both the gap at cells 60 to 63 and
    // the wrap back to frame 0.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        const int cell = static_cast<int>(std::fmod((engine::Time::time() - fb->startTime) * 26.0f, 64.0f));
        // Expecting 59 during the gap is sound because a cell lasts about 2.3 screen frames (60 /
        // 26), so frame 59 has been shown before cell 60 begins.
        const int shown = cell < 60 ? cell : 59;
        EXPECT_EQ(material->mainTexture().get(), fb->frames[shown].get()) << "frame " << i;
    }
    EXPECT_EQ(material->mainTextureScale(), Vector2(1, 1));
}

// An even and an odd count: 10 buttons split 5 and 5, while 9 split 4 and 5 because count / 2
// rounds down and the right column takes the extra one.
TEST(FlipbookTestPanelTest, HalfTheButtonsLeftTheRestRight) {
    for (int count : {10, 9}) {
        frontend_test::Fresh();
        AddSheet("sheet", 64, 64, 8, 8);
        Json materials = Json::array();
        Json assets = Json::object();
        for (int i = 0; i < count; ++i) {
            // The materials share one sheet, so what a press did can be told from the material's
            // name but not from its texture.
            assets["m" + std::to_string(i)] = {{"type", "Material"}, {"mainTexture", "sheet"}};
            materials.push_back("m" + std::to_string(i));
        }
        std::string error;
        ASSERT_TRUE(engine::AssetDatabase::Instance().LoadJson(Json{{"assets", assets}}, "test", error)) << error;
        SpawnFlipbook("sheet");
        ASSERT_TRUE(frontend_test::Spawn(
            {{{"id", "panel"}, {"name", "panel"}, {"components", {{{"type", "FlipbookTestPanel"}, {"materials", materials}}}}}}));
        Frames(2);
        int left = 0, right = 0;
        for (const auto& call : engine::GuiRecorder::LastFrame()) {
            if (call.kind != engine::GuiDrawKind::Button) continue;
            // The comparison adds 0 or 1. The left column starts at x = 10, the right one at 1160
            // on a screen 1280 wide.
            left += call.rect.x == 10;
            right += call.rect.x == 1280 - 120;
        }
        EXPECT_EQ(left, count / 2);
        EXPECT_EQ(right, count - count / 2);
        // Pressing the right column's first button puts its sheet on the target and cuts it anew.
        const std::string first = "m" + std::to_string(count / 2);
        // The script's y counts from the bottom, so 705 is 15 pixels below the top of a 720-pixel
        // screen, on the first button of the right column.
        frontend_test::Script("0.1 mouse move 1200 705\n0.2 mouse left down\n0.3 mouse left up\n");
        Frames(30);
        // The animator reads the renderer's own copy of it.
        EXPECT_EQ(Named(game::FlipbookTargetName)->GetComponent<engine::Renderer>()->sharedMaterial()->name(),
                  first + std::string(engine::Material::kInstanceSuffix));
        // The tiling x slider spans x 175..300 for 1..500: a press at 178 gives 12.98, stored as 12.
        frontend_test::Script("1.0 mouse move 178 20\n1.1 mouse left down\n1.2 mouse left up\n");
        // Script times count from the start of the run, not from the call. 32 frames have passed
        // already, so 40 more reach 1.2 s, when the button is released.
        Frames(40);
        // The press is 3 pixels into a slider 125 wide: 1 + 499 * 3 / 125 = 12.98, and the
        // fraction is cut off, not rounded.
        EXPECT_FLOAT_EQ(Flipbook()->tiling.x, 12.0f);
    }
}

TEST(ScrollAndBlinkTest, OffsetsTexturesAndTheSky) {
    frontend_test::Fresh(R"({"m": {"type": "Material"}, "sky": {"type": "Material"},
                             "normal": {"type": "Texture2D", "width": 1, "height": 1},
                             "blink": {"type": "Texture2D", "width": 1, "height": 1}})");
    // Set before the rotator runs, since the rotator writes its angle to the current skybox.
    engine::RenderSettings::setSkybox(static_cast<engine::Material*>(engine::AssetDatabase::Instance().Find("sky")));
    auto renderer = [](const char* id) { return Json{{"type", "MeshRenderer"}, {"materials", {"m", "m"}}}; };
    ASSERT_TRUE(frontend_test::Spawn(Json::array({
        {{"id", "uv"}, {"name", "uv"}, {"components", {renderer("uv"), {{"type", "UvScroller"}, {"materialIndex", 1}}}}},
        {{"id", "bad"}, {"name", "bad"}, {"components", {renderer("bad"), {{"type", "UvScroller"}, {"materialIndex", 5}}}}},
        {{"id", "v"}, {"name", "v"}, {"components", {renderer("v"), {{"type", "TextureScroller"}}}}},
        {{"id", "h"}, {"name", "h"}, {"components", {renderer("h"), {{"type", "TextureScrollerAlt"}}}}},
        {{"id", "b"}, {"name", "b"},
         {"components", {renderer("b"), {{"type", "TextureBlink"}, {"targetObject", {{"ref", "b"}}},
                                          {"normalTexture", "normal"}, {"blinkTexture", "blink"}}}}},
        {{"id", "sky"}, {"name", "sky"}, {"components", {{{"type", "SkyboxRotator"}, {"speed", 3.0}}}}},
    })));
    engine::LogCapture log;
    // 60 frames make one second, so the first expected offsets equal the speeds per second.
    Frames(60);
    auto material = [](const char* id, int index = 0) {
        return Named(id)->GetComponent<engine::Renderer>()->materials().at(index);
    };
    EXPECT_NEAR(material("uv", 1)->mainTextureOffset().x, 1.0f, 1e-4);
    // Both slots start from the same material "m", so an offset that stays 0 here shows that the
    // scroller changed slot 1's copy alone.
    EXPECT_NEAR(material("uv", 0)->mainTextureOffset().x, 0.0f, 1e-6);
    // The two scrollers and the sky are compared with the total time, so the clock is read after
    // the frames have run and no exact start is assumed.
    const float t = engine::Time::time();
    EXPECT_NEAR(material("v")->mainTextureOffset().y, -0.5f * t, 1e-5);
    EXPECT_NEAR(material("h")->mainTextureOffset().x, -0.5f * t, 1e-5);
    EXPECT_NEAR(engine::RenderSettings::skybox()->GetFloat(game::SkyboxRotationProperty), 3.0f * t, 1e-4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // the index past the materials writes nothing
    // Off for 2 s: the offset keeps growing and jumps on when it comes back.
    Named("uv")->GetComponent<engine::Renderer>()->setEnabled(false);
    Frames(120);
    EXPECT_NEAR(material("uv", 1)->mainTextureOffset().x, 1.0f, 1e-4);
    Named("uv")->GetComponent<engine::Renderer>()->setEnabled(true);
    Frames(1);
    // One second before, two while disabled and one frame after add up to 3 + 1/60, although the
    // material itself stayed at 1.0 in between.
    EXPECT_NEAR(material("uv", 1)->mainTextureOffset().x, 3.0f + 1.0f / 60, 1e-3);
    // The blink: from 4.0 s to 4.5 s, then again from about 8.5 s.
    auto shown = [&] { return material("b")->mainTexture()->name(); };
    // Runs frame by frame until the texture appears, for at most 600 frames (10 s), so a blink
    // that never comes fails the time check instead of hanging. The calls below must keep their
    // order, as each starts where the last one stopped. Their tolerance grows by a frame each time
    // because a change falls on a whole frame and the delay carries into the next phase.
    auto timeOfChange = [&](const std::string& to) {
        for (int i = 0; i < 600 && shown() != to; ++i) Frames(1);
        return engine::Time::time();
    };
    EXPECT_NEAR(timeOfChange("blink"), 4.0, 1.5 / 60);
    EXPECT_NEAR(timeOfChange("normal"), 4.5, 2.5 / 60);
    EXPECT_NEAR(timeOfChange("blink"), 8.5, 3.5 / 60);
}

TEST(ScrollAndBlinkTest, TheBlinkClockRunsWithoutATargetMaterial) {
    frontend_test::Fresh();
    ASSERT_TRUE(frontend_test::Spawn(Json::array(
        {{{"id", "b"}, {"name", "b"}, {"components", {{{"type", "TextureBlink"}, {"targetObject", {{"ref", "b"}}}}}}}})));
    engine::LogCapture log;
    Frames(30);
    // 30 frames at 1/60 s: the timer goes on counting although there is no material to change.
    EXPECT_NEAR(Get<game::TextureBlink>("b")->timer, 0.5f, 1e-4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 30);  // no renderer: reported each frame
}

TEST(AnimationSettersTest, AMissingStateIsAnError) {
    frontend_test::Fresh(R"({"walk": {"type": "AnimationClip", "length": 1.0}})");
    for (const char* type : {"AnimationSpeedReverse", "AnimationSpeedSetterInt", "AnimationSpeedSetter"}) {
        SCOPED_TRACE(type);
        engine::LogCapture log;
        // The scene is not reset between types, so each needs an id of its own. The earlier
        // objects stay alive, and a count of one error also shows that their setters don't report
        // again.
        const std::string id = std::string("t_") + type;
        ASSERT_TRUE(frontend_test::Spawn(Json::array(
            {{{"id", id},
              {"name", id},
              {"components",
               {{{"type", "Animation"}, {"clip", "walk"}, {"playAutomatically", false}},
                {{"type", type}, {"targetObject", {{"ref", id}}}, {"stateName", "jog"}}}}}})));
        Frames(1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_TRUE(log.Contains("'jog'"));
    }
}

TEST(AnimationSettersTest, SetTheStateSpeedOrCrossFadeOnce) {
    frontend_test::Fresh(R"({"walk": {"type": "AnimationClip", "length": 1.0}, "wave": {"type": "AnimationClip", "length": 1.0}})");
    auto target = [](const char* id) {
        return Json{{"id", id}, {"name", id},
                    {"components", {{{"type", "Animation"}, {"clip", "walk"}, {"clips", {"walk", "wave"}}, {"playAutomatically", false}}}}};
    };
    // The setter sits on an object of its own and reaches the Animation through targetObject, so
    // the lookup goes across objects.
    auto setter = [](const char* id, Json fields) {
        fields["targetObject"] = {{"ref", id}};
        return Json{{"id", std::string(id) + "_s"}, {"name", std::string(id) + "_s"}, {"components", {fields}}};
    };
    ASSERT_TRUE(frontend_test::Spawn(Json::array({
        target("r"), target("i"), target("f"), target("x"),
        setter("r", {{"type", "AnimationSpeedReverse"}, {"stateName", "walk"}}),
        setter("i", {{"type", "AnimationSpeedSetterInt"}, {"stateName", "walk"}, {"speed", 3}}),
        setter("f", {{"type", "AnimationSpeedSetter"}, {"stateName", "wave"}, {"speed", 0.5}}),
        setter("x", {{"type", "AnimationCrossFadeOnStart"}, {"animationName", "wave"}}),
    })));
    Frames(1);
    auto anim = [](const char* id) { return Named(id)->GetComponent<engine::Animation>(); };
    EXPECT_FLOAT_EQ((*anim("r"))["walk"].speed(), -1.0f);
    EXPECT_FLOAT_EQ((*anim("i"))["walk"].speed(), 3.0f);
    // Uses "wave", which is not the object's default clip, so the setter must find the state by
    // its name.
    EXPECT_FLOAT_EQ((*anim("f"))["wave"].speed(), 0.5f);
    // playAutomatically is off, so "wave" can be playing only because the cross-fade started it.
    EXPECT_TRUE(anim("x")->IsPlaying("wave"));
}

}  // namespace
