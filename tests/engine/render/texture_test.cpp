// Textures: reads of readable and unreadable textures, blocks, bilinear samples, wrap modes.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/runtime.h"
#include "engine/platform/engine_setup.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

using namespace engine;

namespace {

// A 4x2 texture whose pixel (x, y) is (x, y, 0, 1): easy to tell pixels apart.
std::unique_ptr<Texture2D> Ramp() {
    auto t = std::make_unique<Texture2D>(4, 2);
    // The name matters: the tests of unreadable textures look for it in the error text.
    t->setName("Ramp");
    // Red runs from 0 to 3, so values above 1 must be stored unclamped for the tests below to read
    // them back.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, Color(float(x), float(y), 0, 1));
    return t;
}

class TextureTest : public ::testing::Test {
protected:
    // Runtime::Get() hands out state shared between tests, so each test starts from a new run.
    void SetUp() override { engine::testing::FreshRun(); }
};

TEST_F(TextureTest, UnreadableTextureRefusesEveryRead) {
    auto t = Ramp();
    // Comes after the pixels are filled in, because SetPixel throws too once the texture is
    // unreadable.
    t->setReadable(false);
    EXPECT_FALSE(t->isReadable());
    try {
        t->GetPixels32();
        FAIL() << "no error";
    } catch (const UnreadableTextureError& e) {
        // With start 0, rfind can match at index 0 and nowhere else, so this tests the prefix and
        // leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("Texture 'Ramp' is not readable", 0), 0u) << e.what();
    }
    EXPECT_THROW(t->GetPixels(), UnreadableTextureError);
    EXPECT_THROW(t->GetPixel(0, 0), UnreadableTextureError);
    EXPECT_THROW(t->GetPixelBilinear(0.5f, 0.5f), UnreadableTextureError);
    EXPECT_THROW(t->SetPixel(0, 0, Color::red()), UnreadableTextureError);
    // It is an ordinary runtime error, so game code can catch it like the engine's exception.
    EXPECT_THROW(t->GetPixels32(), std::runtime_error);
}

class PixelReader : public MonoBehaviour {
public:
    Texture2D* texture = nullptr;
    // Stays false when the read throws, because the exception leaves Update before the assignment.
    bool after = false;
    void Update() override {
        texture->GetPixels32();
        after = true;
    }
};

TEST_F(TextureTest, UnreadableReadInsideACallbackIsLoggedAndTheGameGoesOn) {
    auto t = Ramp();
    t->setReadable(false);
    auto reader = GameObject::Create("Reader")->AddComponent<PixelReader>();
    // A raw pointer that does not keep the texture alive: t has to outlive both steps.
    reader->texture = t.get();
    LogCapture log;
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Texture 'Ramp' is not readable"));
    EXPECT_FALSE(reader->after);
    Runtime::Get().Step(1.0 / 60);  // called again next frame
    // The count is cumulative, 1 + 1 = 2, so a throw does not switch the component off.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(TextureTest, GetPixelsBlockRunsRowsFromTheBottom) {
    auto t = Ramp();
    // Arguments are x, y, width, height: columns 1 and 2 of rows 0 and 1.
    auto block = t->GetPixels(1, 0, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[0], Color(1, 0, 0, 1));
    EXPECT_EQ(block[1], Color(2, 0, 0, 1));
    EXPECT_EQ(block[2], Color(1, 1, 0, 1));
    EXPECT_EQ(block[3], Color(2, 1, 0, 1));
    EXPECT_EQ(t->GetPixels().size(), 8u);
    // Index = y * width + x = 1 * 4 + 1 = 5.
    EXPECT_EQ(t->GetPixels()[5], Color(1, 1, 0, 1));
    // Columns 3 and 4 are asked for, but the last is 3. A block is refused here, while a single
    // GetPixel follows the wrap mode.
    EXPECT_THROW(t->GetPixels(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(t->GetPixels(0, -1, 1, 1), std::out_of_range);
}

TEST_F(TextureTest, SetPixelsIntoANewTextureAndApply) {
    auto sheet = Ramp();
    Texture2D frame(2, 2);
    EXPECT_GT(frame.mipmapCount(), 1);  // the two-argument texture has a mip chain
    // Source columns 2 and 3 land in columns 0 and 1, so frame pixel (1,1) comes from sheet pixel
    // (3,1).
    frame.SetPixels(sheet->GetPixels(2, 0, 2, 2));
    frame.Apply();
    EXPECT_TRUE(frame.isReadable());
    EXPECT_EQ(frame.GetPixel(0, 0), Color(2, 0, 0, 1));
    EXPECT_EQ(frame.GetPixel(1, 1), Color(3, 1, 0, 1));
    EXPECT_THROW(frame.SetPixels(std::vector<Color>(3)), std::invalid_argument);
    // The true in second place ends readability, so this call comes after the pixel checks.
    frame.Apply(false, true);
    EXPECT_FALSE(frame.isReadable());
}

TEST_F(TextureTest, BilinearSampleBlendsTheFourNearestTexels) {
    Texture2D t(2, 2);
    // Row 0 first: (0,0), (1,0), (0,1), (1,1). Alpha is 0 in the first texel and 1 in the others.
    t.SetPixels({Color(0, 0, 0, 0), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(1, 1, 0, 1)});
    t.setWrapMode(TextureWrapMode::Clamp);
    // Texel centres: u = 0.25 and 0.75. Halfway between all four:
    Color mid = t.GetPixelBilinear(0.5f, 0.5f);
    // Each texel weighs a quarter: red is (0 + 1 + 0 + 1) / 4 = 0.5, alpha (0 + 1 + 1 + 1) / 4 =
    // 0.75.
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.75f, 1e-5f);
    // On a texel centre the sample is that texel.
    EXPECT_EQ(t.GetPixelBilinear(0.75f, 0.25f), Color(1, 0, 0, 1));
    // A quarter of the way from texel (0,0) to (1,0).
    EXPECT_NEAR(t.GetPixelBilinear(0.375f, 0.25f).a, 0.25f, 1e-5f);
    // Clamped outside.
    EXPECT_EQ(t.GetPixelBilinear(-3.0f, 0.25f), Color(0, 0, 0, 0));
}

TEST_F(TextureTest, WrapModeDecidesCoordinatesOutside) {
    auto t = Ramp();
    struct Case {
        TextureWrapMode mode;
        int x;
        float expectedR;
    };
    // The width is 4. Repeat takes -1 to 3. Mirror has a period of 8: 4 reflects to 3, -1 to 0,
    // and 8 starts again at 0.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 4, 0},  {TextureWrapMode::Repeat, -1, 3}, {TextureWrapMode::Clamp, 9, 3},
        {TextureWrapMode::Clamp, -2, 0},  {TextureWrapMode::Mirror, 4, 3},  {TextureWrapMode::Mirror, -1, 0},
        {TextureWrapMode::Mirror, 8, 0},
    };
    for (const Case& c : cases) {
        t->setWrapMode(c.mode);
        EXPECT_EQ(t->GetPixel(c.x, 0).r, c.expectedR) << "mode " << int(c.mode) << " x " << c.x;
    }
    // With repeat, bilinear sampling across the edge blends the two edge columns.
    t->setWrapMode(TextureWrapMode::Repeat);
    // u = 0 lies at 0 * 4 - 0.5 = -0.5, halfway between column -1, which wraps to 3, and column 0:
    // (3 + 0) / 2 = 1.5.
    EXPECT_NEAR(t->GetPixelBilinear(0.0f, 0.25f).r, 1.5f, 1e-5f);
}

TEST_F(TextureTest, Pixels32ClampAndRound) {
    Texture2D t(2, 1);
    t.SetPixels({Color(2.0f, -1.0f, 0.5f, 1.0f), Color(0.2f, 0.0f, 1.0f, 0.0f)});
    auto p = t.GetPixels32();
    ASSERT_EQ(p.size(), 2u);
    // 2.0 and -1.0 clamp to 255 and 0, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(p[0], Color32(255, 0, 128, 255));
    EXPECT_EQ(p[1], Color32(51, 0, 255, 0));
}

TEST_F(TextureTest, SpriteKeepsItsRectAndPivot) {
    auto t = Ramp();
    Sprite s(t.get(), Rect(1, 0, 2, 2), Vector2(0.5f, 0.0f));
    EXPECT_EQ(s.texture().get(), t.get());
    EXPECT_EQ(s.textureRect(), Rect(1, 0, 2, 2));
    // The pivot goes in as a fraction of the rect and comes back in pixels from the rect's corner:
    // 0.5 * 2 = 1, without the rect's own x of 1.
    EXPECT_EQ(s.pivot(), Vector2(1, 0));
}

}  // namespace
