#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/gui/gui_content.h"
#include "engine/gui/gui_style_state.h"
#include "engine/gui/rect_offset.h"
#include "engine/math/vector2.h"
#include "engine/render/font.h"

namespace engine {

enum class TextClipping { Overflow, Clip };

// The look of a GUI control. A plain value: copying a skin's style gives an independent style,
// while code that holds the skin's style by reference changes the skin for every later user.
//
// Text metrics are fixed so that layouts can be tested without glyphs:
//   effective size  = fontSize, or 13 when fontSize is 0 (the skin's default size)
//   line height     = round(1.2 * effective size)   (16 for the default size)
//   character width = 0.5 * effective size, for every character (UTF-8 code point)
class GUIStyle {
public:
    static constexpr int kDefaultFontSize = 13;

    GUIStyle() = default;
    explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}

    std::string name;
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;
    RectOffset border;
    RectOffset margin;
    RectOffset padding;
    Ref<Font> font;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    TextClipping clipping = TextClipping::Overflow;
    Vector2 contentOffset;
    // 0 means the control's rect decides.
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;

    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    float lineHeight() const;
    float characterWidth() const { return 0.5f * static_cast<float>(effectiveFontSize()); }

    // Size of the content on one line per line feed, padding included; word wrap is ignored.
    Vector2 CalcSize(const GUIContent& content) const;
    // Height for a given width, padding included; with word wrap, lines break between words to
    // fit the width inside the padding (a word longer than the line stays whole).
    float CalcHeight(const GUIContent& content, float width) const;
    // The lines the text is drawn in at this width (wrapped only with word wrap).
    std::vector<std::string> Lines(std::string_view text, float width) const;
    float TextWidth(std::string_view text) const;

    // The style that draws nothing special.
    static const GUIStyle& none();

    friend bool operator==(const GUIStyle&, const GUIStyle&) = default;
};

// In scene files an object of any of: name, fontSize, fontStyle, alignment, wordWrap, richText,
// clipping, fixedWidth, fixedHeight, padding/margin/border ([left, right, top, bottom]),
// normal/hover/active ({"textColor": [r, g, b, a], "background": texture}), font.
template <> struct FieldCodec<GUIStyle> {
    static Json Write(const GUIStyle& s, FieldWriter& w);
    static void Read(const Json& j, GUIStyle& s, FieldReader& r);
};

}  // namespace engine
