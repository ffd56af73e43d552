/*
 * Checks colour construction, arithmetic, interpolation and comparison against literal component
 * values. Most checks go through Near, which looks at alpha as well as the three colour channels,
 * with zero tolerance where the expected components are exact. The interpolation test runs one
 * table through both Lerp forms, so a row shows where they agree and where clamping makes them
 * part.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace engine {
namespace {

using test::Near;

TEST(Color, ConstructionAndNamedColours) {
    EXPECT_TRUE(Near(Color(), Color(0, 0, 0, 0), 0.0f));
    // Three components give an opaque colour, while the default constructor above leaves alpha at
    // 0.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_TRUE(Near(Color::clear(), Color(0, 0, 0, 0), 0.0f));
    EXPECT_TRUE(Near(Color::black(), Color(0, 0, 0, 1), 0.0f));
    EXPECT_TRUE(Near(Color::white(), Color(1, 1, 1, 1), 0.0f));
    EXPECT_TRUE(Near(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1), 0.0f));
    EXPECT_TRUE(Near(Color::grey(), Color::gray(), 0.0f));
    EXPECT_TRUE(Near(Color::yellow(), Color(1, 235.0f / 255, 4.0f / 255, 1)));
}

TEST(Color, ArithmeticIsNeverClamped) {
    EXPECT_TRUE(Near(Color(2, -1, 0.5f, 3) * 2, Color(4, -2, 1, 6)));
    EXPECT_TRUE(Near(0.5f * Color(4, 2, 1, 3), Color(2, 1, 0.5f, 1.5f)));
    EXPECT_TRUE(Near(Color::white() + Color::white(), Color(2, 2, 2, 2)));
    EXPECT_TRUE(Near(Color::black() - Color::white(), Color(-1, -1, -1, 0)));
    EXPECT_TRUE(Near(Color(2, 3, 4, 5) * Color(0.5f, 2, 0, -1), Color(1, 6, 0, -5)));
    EXPECT_TRUE(Near(Color(2, 4, 6, 8) / 4, Color(0.5f, 1, 1.5f, 2)));
    EXPECT_TRUE(Near(Color::Lerp(Color(0, 0, 0, 0), Color(2, 2, 2, 2), 1), Color(2, 2, 2, 2)));
}

TEST(Color, LerpClampsItsFactorAndLerpUnclampedDoesNot) {
    struct Case {
        Color from, to;
        float t;
        Color clamped, unclamped;
    };
    const Color fadedWhite(1, 1, 1, 0);
    // Inside 0..1 both expected columns match. Outside it they split: red to clear at 2 gives 1 +
    // (0 - 1) * 2 = -1 in red and alpha unclamped, but stops at clear when clamped.
    const Case cases[] = {
        {Color::black(), Color::white(), 0.5f, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}},
        {Color::black(), Color::white(), 1.5f, Color::white(), {1.5f, 1.5f, 1.5f, 1}},
        {Color::black(), Color::white(), -1, Color::black(), {-1, -1, -1, 1}},
        {Color::white(), fadedWhite, 0.25f, {1, 1, 1, 0.75f}, {1, 1, 1, 0.75f}},
        {Color::red(), Color::clear(), 2, Color::clear(), {-1, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Color::Lerp(c.from, c.to, c.t), c.clamped)) << c.t;
        EXPECT_TRUE(Near(Color::LerpUnclamped(c.from, c.to, c.t), c.unclamped)) << c.t;
    }
}

TEST(Color, EqualityIsApproximate) {
    // The alphas differ by about 1e-6 here and by 1e-3 on the next line, so the equality tolerance
    // must lie between those.
    EXPECT_TRUE(Color(1, 0, 0, 1) == Color(1, 0, 0, 1.000001f));
    EXPECT_TRUE(Color(1, 0, 0, 1) != Color(1, 0, 0, 0.999f));
    EXPECT_TRUE(Color::green() != Color::blue());
}

}  // namespace
}  // namespace engine
