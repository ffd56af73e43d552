/*
 * Turns text into textured quads: FreeType renders each character once per size and weight into
 * one shared atlas, and the quads point into it. Load opens the fonts and has to come first.
 * Layout then asks Get for each character; on a miss Get renders it, Place finds room and Store
 * copies the pixels in. When the atlas is full it is emptied along with the glyph map, so a
 * reference returned by Get lasts only until a later Get. The atlas version rises with each store
 * and clear, which tells a holder of a copy that it is out of date.
 */
#include "engine/platform/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/text/utf8.h"

namespace engine {
namespace {

std::string FirstExisting(std::initializer_list<const char*> paths) {
    std::error_code ec;
    // The order of the paths is the order of preference. With the error_code overload, a path that
    // cannot be examined counts as absent instead of throwing.
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) return p;
    return "";
}

FT_Face Face(void* f) { return static_cast<FT_Face>(f); }

// Where the lines of a block start: 0 left, 0.5 centre, 1 right.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}
float VerticalFactor(TextAnchor anchor) {  // 0 top, 0.5 middle, 1 bottom
    switch (anchor) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

GlyphCache::FontFiles GlyphCache::FindFonts() {
    FontFiles f;
    f.regular = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                               "/usr/share/fonts/dejavu/DejaVuSans.ttf"});
    f.bold = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"});
    f.cjk = FirstExisting({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"});
    return f;
}

GlyphCache::~GlyphCache() {
    // Faces go before the library, because FT_Done_FreeType also frees the faces still open and
    // they would then be freed twice.
    for (void* f : faces_) FT_Done_Face(Face(f));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// True with a message in `error` means that only the CJK font is absent; false means no text can
// be drawn.
bool GlyphCache::Load(std::string& error) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType could not start";
        return false;
    }
    // Stored before any font is opened, so the destructor releases the library even when Load
    // fails.
    library_ = lib;
    FontFiles files = FindFonts();
    auto open = [&](const std::string& path) -> int {
        FT_Face face = nullptr;
        if (path.empty() || FT_New_Face(lib, path.c_str(), 0, &face) != 0) return -1;
        faces_.push_back(face);
        return static_cast<int>(faces_.size()) - 1;
    };
    // Opened first so that it takes index 0, the face Get falls back on when there is no bold one.
    if (open(files.regular) < 0) {
        error = "no DejaVu Sans font found (install fonts-dejavu-core: /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)";
        return false;
    }
    boldFace_ = open(files.bold);
    cjkFace_ = open(files.cjk);
    if (cjkFace_ < 0)
        error = "no CJK font found (install fonts-wqy-microhei or fonts-noto-cjk); Chinese, Japanese and Korean "
                "text will show as boxes";
    return true;
}

void GlyphCache::ClearAtlas() {
    std::fill(atlas_.begin(), atlas_.end(), 0);
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++atlasVersion_;
}

// Packs glyphs left to right on shelves with one empty pixel between them. A 10x12 glyph placed at
// (1, 1) moves the next one to x = 12; if 12 is the tallest on that shelf, the next shelf starts
// at y = 14.
bool GlyphCache::Place(int width, int height, int& x, int& y) {
    // What passes this test is sure to fit an empty atlas, which is why Get tries once more after
    // clearing.
    if (width + 2 > kAtlasSize || height + 2 > kAtlasSize) return false;
    if (shelfX_ + width + 1 > kAtlasSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > kAtlasSize) return false;
    x = shelfX_, y = shelfY_;
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t codePoint, int pixelSize, bool bold) {
    auto key = std::make_tuple(codePoint, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry exists before rendering, so a character that fails to load is remembered as it
    // stands and not tried again until the atlas is cleared.
    Glyph& g = glyphs_[key];
    if (faces_.empty()) return g;
    // DejaVu first (bold when asked and present); the CJK face for what it lacks.
    FT_Face face = Face(faces_[bold && boldFace_ >= 0 ? static_cast<size_t>(boldFace_) : 0]);
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the font's missing-glyph shape. If the CJK face lacks the character too, the
    // first face stays chosen and draws that shape.
    if (index == 0 && cjkFace_ >= 0) {
        FT_Face cjk = Face(faces_[static_cast<size_t>(cjkFace_)]);
        if (FT_UInt i = FT_Get_Char_Index(cjk, codePoint); i != 0) face = cjk, index = i;
    }
    // Set at each miss, since one face serves all sizes.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // FreeType counts advances in 64ths of a pixel: 640 is 10 pixels.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // A space has an advance but no pixels, so it takes no room in the atlas.
    if (g.width == 0 || g.height == 0) return g;
    int x = 0, y = 0;
    if (!Place(g.width, g.height, x, y)) {
        // A full atlas starts again; the glyphs still needed come back on their next use.
        Glyph copy = g;
        // This destroys the entry that g refers to, hence the copy put under a new entry. The
        // bitmap belongs to the face and survives.
        ClearAtlas();
        Glyph& fresh = glyphs_[key];
        fresh = copy;
        if (!Place(fresh.width, fresh.height, x, y)) {
            // The advance is kept, so Layout leaves a gap of the right width and draws nothing.
            fresh.width = fresh.height = 0;  // larger than the whole atlas
            return fresh;
        }
        return Store(fresh, slot->bitmap.buffer, slot->bitmap.pitch, x, y);
    }
    return Store(g, slot->bitmap.buffer, slot->bitmap.pitch, x, y);
}

const GlyphCache::Glyph& GlyphCache::Store(Glyph& g, const unsigned char* bitmap, int pitch, int x, int y) {
    for (int row = 0; row < g.height; ++row) {
        const unsigned char* src = bitmap + row * pitch;
        std::copy(src, src + g.width, atlas_.begin() + (y + row) * kAtlasSize + x);
    }
    const float s = static_cast<float>(kAtlasSize);
    g.u0 = static_cast<float>(x) / s;
    g.u1 = static_cast<float>(x + g.width) / s;
    // Atlas rows run downwards, so the bottom edge has the larger v: a glyph 12 high at y = 14
    // gets v0 = 26/s and v1 = 14/s.
    g.v0 = static_cast<float>(y + g.height) / s;  // bottom of the glyph
    g.v1 = static_cast<float>(y) / s;
    ++atlasVersion_;
    return g;
}

// Removes the known tags without applying them: "<color=red>Hi</color>" becomes "Hi". Unknown tags
// and a '<' that is never closed stay as text.
std::string GlyphCache::StripRichText(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
                std::string_view head = tag.substr(0, tag.find('='));
                if (head == "b" || head == "i" || head == "size" || head == "color") {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

std::vector<GlyphCache::Quad> GlyphCache::Layout(std::string_view text, int pixelSize, FontStyle style,
                                                 const Rect& box, TextAnchor anchor, TextAlignment alignment,
                                                 float lineSpacing, bool richText) {
    std::vector<Quad> quads;
    // Clamped before the first Get, so sizes out of range share the cached glyphs of the nearest
    // limit.
    pixelSize = std::clamp(pixelSize, 4, 256);
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    std::string plain = richText ? StripRichText(text) : std::string(text);
    // Lines as code points, measured.
    std::vector<std::vector<char32_t>> lines(1);
    size_t count = 0;
    utf8::ForEach(plain, [&](char32_t c) {
        // Line breaks count towards the limit too; what lies beyond it is dropped.
        if (++count > kMaxGlyphs) return;
        if (c == U'\n') lines.emplace_back();
        else if (c != U'\r') lines.back().push_back(c);
    });
    // A negative spacing stacks the lines upwards: the first one ends at the bottom.
    if (lineSpacing < 0) std::reverse(lines.begin(), lines.end());
    std::vector<float> widths;
    float blockWidth = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (char32_t c : line) w += Get(c, pixelSize, bold).advance;
        widths.push_back(w);
        blockWidth = std::max(blockWidth, w);
    }
    const float size = static_cast<float>(pixelSize);
    const float lineHeight = std::round(size * 1.2f) * std::fabs(lineSpacing);
    // The last line takes 1.2 times the size whatever the spacing: three lines at size 20 and
    // spacing 1 make 24 * 2 + 24 = 72.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + size * 1.2f;
    // The anchor places the whole block in the box, and the alignment places each line within the
    // block. The box neither wraps nor clips: wider text runs over its edges.
    float blockLeft = box.x + (box.width - blockWidth) * HorizontalFactor(anchor);
    // The y axis points up. A 72-high block centred in a box from y = 100 to 200 has its top at
    // 200 - 28 * 0.5 = 186.
    float blockTop = box.y + box.height - (box.height - blockHeight) * VerticalFactor(anchor);
    float lineFactor = alignment == TextAlignment::Center ? 0.5f : alignment == TextAlignment::Right ? 1.0f : 0.0f;
    float baseline = blockTop - size * 0.95f;
    for (size_t l = 0; l < lines.size(); ++l, baseline -= lineHeight) {
        float pen = blockLeft + (blockWidth - widths[l]) * lineFactor;
        for (char32_t c : lines[l]) {
            // Copied: a later glyph may clear the atlas and the map with it.
            Glyph g = Get(c, pixelSize, bold);
            if (g.width > 0) {
                // Only the drawn position is rounded to whole pixels; the pen keeps its fraction,
                // so rounding errors do not add up along the line.
                float x0 = std::round(pen) + static_cast<float>(g.left);
                float y1 = std::round(baseline) + static_cast<float>(g.top);
                quads.push_back({x0, y1 - static_cast<float>(g.height), x0 + static_cast<float>(g.width), y1, g.u0,
                                 g.v0, g.u1, g.v1});
            }
            pen += g.advance;
        }
    }
    return quads;
}

}  // namespace engine
