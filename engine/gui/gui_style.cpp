/*
 * Measures and breaks text with the style's fixed metrics, and turns styles into JSON and back.
 * CalcSize splits text at line feeds only, while CalcHeight goes through Lines, which can also
 * wrap between words. Text widths come from TextWidth and line heights from lineHeight, so a
 * change to either moves every text layout. The codec builds a fresh style while reading and
 * replaces the target at the very end.
 */
#include "engine/gui/gui_style.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so a character of several bytes counts once: "é" is
// 0xC3 0xA9 and gives 1.
size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Keeps empty lines, so the result has at least one entry: "" gives one empty line and "a\n" gives
// "a" and "". The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

Json WriteOffset(const RectOffset& o) { return Json::array({o.left, o.right, o.top, o.bottom}); }
RectOffset ReadOffset(const Json& j) {
    if (!j.is_array() || j.size() != 4) throw FieldError("expected [left, right, top, bottom]");
    // Fractions are refused here because get<int> would silently cut them.
    for (auto& v : j)
        if (!v.is_number_integer()) throw FieldError("expected whole pixels [left, right, top, bottom]");
    return RectOffset(j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>());
}

Json WriteState(const GUIStyleState& s, FieldWriter& w) {
    return Json{{"textColor", FieldCodec<Color>::Write(s.textColor, w)},
                {"background", FieldCodec<Ref<Texture2D>>::Write(s.background, w)}};
}
// A key that is absent leaves its field alone. Read passes in a state of its own fresh style, so a
// half-read state never reaches the caller's style.
void ReadState(const Json& j, GUIStyleState& s, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected {\"textColor\", \"background\"}");
    for (auto& [key, value] : j.items()) {
        if (key == "textColor") FieldCodec<Color>::Read(value, s.textColor, r);
        else if (key == "background") FieldCodec<Ref<Texture2D>>::Read(value, s.background, r);
        else throw FieldError("unknown key '" + key + "'");
    }
}

}  // namespace

// Rounding keeps line heights whole: size 12 gives 14.4, so 14.
float GUIStyle::lineHeight() const { return std::round(1.2f * static_cast<float>(effectiveFontSize())); }

// Counts a line feed as a character too, so callers split the text first. "Save" at the default
// size is 4 * 6.5 = 26 wide.
float GUIStyle::TextWidth(std::string_view text) const {
    return static_cast<float>(CodePoints(text)) * characterWidth();
}

// Fills each line greedily, paragraph by paragraph. At the default size and width 50, "one two
// three" gives "one two" (45.5 wide) and "three", because all 13 characters would take 84.5.
std::vector<std::string> GUIStyle::Lines(std::string_view text, float width) const {
    std::vector<std::string> out;
    for (std::string_view paragraph : SplitLines(text)) {
        if (!wordWrap) {
            out.emplace_back(paragraph);
            continue;
        }
        std::string line;
        size_t pos = 0;
        // `<=` allows one more round after a trailing space, with an empty word that keeps the
        // space on the line. Leading spaces are dropped, because an empty line takes the next word
        // without a separator.
        while (pos <= paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos
                                                                                          : space - pos);
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // Without the check for an empty line, an overlong first word would push an empty line
            // ahead of itself.
            if (!line.empty() && TextWidth(candidate) > width) {
                out.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            if (space == std::string_view::npos) break;
            pos = space + 1;
        }
        // The last line is still pending here. It is added even when empty, so a blank paragraph
        // keeps its line height.
        out.push_back(line);
    }
    return out;
}

// Text takes precedence over the image, whose size counts only when there is no text. Content with
// neither still gets one line height, so an empty control does not collapse.
Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
    float w = 0.0f, h = 0.0f;
    if (!content.text.empty()) {
        auto lines = SplitLines(content.text);
        for (auto l : lines) w = std::max(w, TextWidth(l));
        h = static_cast<float>(lines.size()) * lineHeight();
    } else if (content.image) {
        w = static_cast<float>(content.image->width());
        h = static_cast<float>(content.image->height());
    } else {
        h = lineHeight();
    }
    w += static_cast<float>(padding.horizontal());
    h += static_cast<float>(padding.vertical());
    // A fixed size replaces the whole result, padding included; 0 or less keeps the measured one.
    if (fixedWidth > 0) w = fixedWidth;
    if (fixedHeight > 0) h = fixedHeight;
    return {w, h};
}

// Uses the same precedence as CalcSize. With wordWrap, width 60 and 5 pixels of padding left and
// right, "one two three" wraps at 50 into two lines, so 32 plus the vertical padding at the
// default size.
float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
    if (fixedHeight > 0) return fixedHeight;
    float h;
    if (content.text.empty() && content.image) {
        h = static_cast<float>(content.image->height());
    } else {
        float inner = width - static_cast<float>(padding.horizontal());
        h = static_cast<float>(Lines(content.text, inner).size()) * lineHeight();
    }
    return h + static_cast<float>(padding.vertical());
}

// Built on the first call; later calls return the same object.
const GUIStyle& GUIStyle::none() {
    static const GUIStyle style("none");
    return style;
}

// Enums are stored as their numbers, so reordering the enumerators would change what saved files
// mean.
Json FieldCodec<GUIStyle>::Write(const GUIStyle& s, FieldWriter& w) {
    return Json{{"name", s.name},
                {"normal", WriteState(s.normal, w)},
                {"hover", WriteState(s.hover, w)},
                {"active", WriteState(s.active, w)},
                {"border", WriteOffset(s.border)},
                {"margin", WriteOffset(s.margin)},
                {"padding", WriteOffset(s.padding)},
                {"font", FieldCodec<Ref<Font>>::Write(s.font, w)},
                {"fontSize", s.fontSize},
                {"fontStyle", static_cast<int>(s.fontStyle)},
                {"alignment", static_cast<int>(s.alignment)},
                {"wordWrap", s.wordWrap},
                {"richText", s.richText},
                {"clipping", static_cast<int>(s.clipping)},
                {"fixedWidth", s.fixedWidth},
                {"fixedHeight", s.fixedHeight}};
}

// Keys that are absent get the defaults of a new GUIStyle, not the values `s` had before.
void FieldCodec<GUIStyle>::Read(const Json& j, GUIStyle& s, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected a style object");
    GUIStyle out;
    for (auto& [key, value] : j.items()) {
        try {
            if (key == "name") FieldCodec<std::string>::Read(value, out.name, r);
            else if (key == "normal") ReadState(value, out.normal, r);
            else if (key == "hover") ReadState(value, out.hover, r);
            else if (key == "active") ReadState(value, out.active, r);
            else if (key == "border") out.border = ReadOffset(value);
            else if (key == "margin") out.margin = ReadOffset(value);
            else if (key == "padding") out.padding = ReadOffset(value);
            else if (key == "font") FieldCodec<Ref<Font>>::Read(value, out.font, r);
            else if (key == "fontSize") FieldCodec<int>::Read(value, out.fontSize, r);
            else if (key == "fontStyle") FieldCodec<FontStyle>::Read(value, out.fontStyle, r);
            else if (key == "alignment") FieldCodec<TextAnchor>::Read(value, out.alignment, r);
            else if (key == "wordWrap") FieldCodec<bool>::Read(value, out.wordWrap, r);
            else if (key == "richText") FieldCodec<bool>::Read(value, out.richText, r);
            else if (key == "clipping") FieldCodec<TextClipping>::Read(value, out.clipping, r);
            else if (key == "fixedWidth") FieldCodec<float>::Read(value, out.fixedWidth, r);
            else if (key == "fixedHeight") FieldCodec<float>::Read(value, out.fixedHeight, r);
            else throw FieldError("unknown key");
        } catch (const FieldError& e) {
            // Puts the key in front of the message so that nested errors read as a path, such as
            // "normal: unknown key 'size'".
            throw FieldError(key + ": " + e.what());
        }
    }
    // Reached only when every key was read, so a failed read leaves `s` unchanged.
    s = std::move(out);
}

}  // namespace engine
