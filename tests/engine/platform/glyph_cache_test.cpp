/*
 * Lays out short strings with a GlyphCache and checks the resulting quads: how many there are,
 * where they sit in the box and how lines stack. The fixture loads the cache afresh before each
 * test, and everything after that depends on the load having worked. Positions are compared within
 * tolerances of a few units, in a space where y grows upwards. A last check covers the removal of
 * rich text tags.
 */
#include "engine/platform/glyph_cache.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/utf8.h"

namespace {

using engine::GlyphCache;
using engine::Rect;
using engine::TextAlignment;
using engine::TextAnchor;

class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Two outcomes share the one string: a failed load skips the test, while a load that
        // succeeds but leaves a message only clears cjk_.
        if (!cache_.Load(error)) GTEST_SKIP() << error;
        cjk_ = error.empty();
    }
    // The laid-out box of the glyphs.
    static Rect Extent(const std::vector<GlyphCache::Quad>& q) {
        // Starts inside out so that the first glyph sets all four edges. An empty list would leave
        // it that way, so the caller asserts the glyph count first.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& g : q) x0 = std::min(x0, g.x0), y0 = std::min(y0, g.y0), x1 = std::max(x1, g.x1), y1 = std::max(y1, g.y1);
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
    GlyphCache cache_;
    bool cjk_ = false;
};

TEST_F(GlyphCacheTest, TextSitsInItsBoxAsItsAnchorSays) {
    const Rect box(100, 100, 400, 200);
    struct Case {
        TextAnchor anchor;
        // Read for MiddleCenter only: 100 + 400 / 2 = 300 across and 100 + 200 / 2 = 200 up. The
        // -1 entries are never compared.
        float wantCentreX, wantCentreY;  // the text's centre, roughly
    } cases[] = {{TextAnchor::MiddleCenter, 300, 200}, {TextAnchor::UpperLeft, -1, -1}, {TextAnchor::LowerRight, -1, -1}};
    for (const Case& c : cases) {
        auto q = cache_.Layout("Start", 28, engine::FontStyle::Normal, box, c.anchor, TextAlignment::Left, 1, true);
        ASSERT_EQ(q.size(), 5u);
        Rect e = Extent(q);
        EXPECT_GE(e.x, box.x - 1);
        EXPECT_LE(e.x + e.width, box.x + box.width + 1);
        if (c.anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR(e.x + e.width / 2, c.wantCentreX, 3);
            EXPECT_NEAR(e.y + e.height / 2, c.wantCentreY, 8);
        } else if (c.anchor == TextAnchor::UpperLeft) {
            EXPECT_NEAR(e.x, box.x, 4);
            EXPECT_NEAR(e.y + e.height, box.y + box.height, 10);
        } else {
            EXPECT_NEAR(e.x + e.width, box.x + box.width, 4);
            EXPECT_NEAR(e.y, box.y, 10);
        }
    }
}

TEST_F(GlyphCacheTest, ANegativeLineSpacingStacksTheLinesUpwards) {
    // The first line has one glyph, the second two; a line's height is where its glyphs' boxes top out.
    for (float spacing : {1.0f, -1.0f}) {
        SCOPED_TRACE(spacing);
        auto q = cache_.Layout("I\nII", 20, engine::FontStyle::Normal, Rect(0, 0, 500, 100), TextAnchor::UpperLeft,
                               TextAlignment::Left, spacing, true);
        ASSERT_EQ(q.size(), 3u);
        auto sameLine = [](const GlyphCache::Quad& a, const GlyphCache::Quad& b) { return a.y1 == b.y1; };
        // No quad order is assumed: the two glyphs with equal tops form the second line, and the
        // one left over is the first.
        const GlyphCache::Quad& first = sameLine(q[1], q[2]) ? q[0] : sameLine(q[0], q[1]) ? q[2] : q[1];
        const GlyphCache::Quad& second = &first == &q[0] ? q[1] : q[0];
        // Spacing 1 needs the first line's top higher; spacing -1 needs it not to be.
        EXPECT_EQ(first.y1 > second.y1, spacing > 0);
    }
}

TEST_F(GlyphCacheTest, EveryScriptOfTheMenuHasGlyphsAndTagsAreDropped) {
    // Latin, Cyrillic, Greek, Arabic from DejaVu; Chinese, Japanese, Korean from the CJK font.
    for (const char* text : {"Einstellungen", "Настройки", "Ρυθμίσεις", "الإعدادات"})
        EXPECT_EQ(cache_.Layout(text, 20, engine::FontStyle::Normal, Rect(0, 0, 500, 50), TextAnchor::MiddleCenter,
                                TextAlignment::Center, 1, true)
                      .size(),
                  engine::utf8::Length(text))
            << text;
    // The checks above have already counted by now; those below, tag removal included, run only
    // with cjk_ set.
    if (!cjk_) GTEST_SKIP() << "no CJK font installed";
    for (const char* text : {"设置", "設定", "설정"}) {
        auto q = cache_.Layout(text, 20, engine::FontStyle::Normal, Rect(0, 0, 500, 50), TextAnchor::MiddleCenter,
                               TextAlignment::Center, 1, true);
        EXPECT_EQ(q.size(), engine::utf8::Length(text)) << text;
    }
    // Known tags go and their contents stay, while the unknown <x> is kept as plain text.
    EXPECT_EQ(GlyphCache::StripRichText("<b>Go</b> <color=#ff0000>now</color> <x>"), "Go now <x>");
}

}  // namespace
