#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/font.h"

namespace engine {

// Glyphs drawn by FreeType into one 8-bit atlas, from DejaVu Sans (Latin, Cyrillic, Greek,
// Arabic) with a CJK font behind it for what DejaVu lacks. Text is UTF-8.
class GlyphCache {
public:
    static constexpr int kAtlasSize = 1024;

    // Where the fonts are on a Debian system; empty when missing.
    struct FontFiles {
        std::string regular, bold, cjk;
    };
    static FontFiles FindFonts();

    GlyphCache() = default;
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // False with a message naming the missing package when no font can be opened. Without the
    // CJK font, CJK text draws as boxes and `error` says so, but the call succeeds.
    bool Load(std::string& error);

    // One laid-out glyph: a rectangle in pixels (y up) and where it is in the atlas (0..1).
    struct Quad {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    // Lays `text` out in `box` (pixels, y up) at `pixelSize`, the lines lined up and the block
    // placed by `anchor`; lineSpacing multiplies the line height. Rich-text tags are dropped
    // when `richText` is on. Bounded: at most kMaxGlyphs glyphs are laid out.
    static constexpr size_t kMaxGlyphs = 4096;
    std::vector<Quad> Layout(std::string_view text, int pixelSize, FontStyle style, const Rect& box,
                             TextAnchor anchor, TextAlignment alignment, float lineSpacing, bool richText);

    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    // Bumped whenever the atlas changed, so the drawing side knows to upload it.
    int atlasVersion() const { return atlasVersion_; }

    // Text with the rich-text tags <b>, <i>, <size=..>, <color=..> and their ends removed.
    static std::string StripRichText(std::string_view text);

private:
    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0, left = 0, top = 0;
        float advance = 0;
    };
    const Glyph& Get(char32_t codePoint, int pixelSize, bool bold);
    const Glyph& Store(Glyph& g, const unsigned char* bitmap, int pitch, int x, int y);
    bool Place(int width, int height, int& x, int& y);
    void ClearAtlas();

    void* library_ = nullptr;       // FT_Library
    std::vector<void*> faces_;      // FT_Face: regular, then bold, then CJK (those that opened)
    int boldFace_ = -1, cjkFace_ = -1;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    std::vector<std::uint8_t> atlas_ = std::vector<std::uint8_t>(kAtlasSize * kAtlasSize, 0);
    int atlasVersion_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace engine
