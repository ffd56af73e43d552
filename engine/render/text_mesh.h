/*
 * Holds the text, font and layout settings of a piece of text; it contains no drawing or layout
 * code. Each setter just overwrites its field and each getter hands it back, so setters may be
 * called in any order and a change is seen by whoever reads the getters next. Values are stored as
 * given, with no range checks.
 */
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/font.h"

namespace engine {

// 3D text, drawn by the renderer of its object.
class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    // Takes the string by value and moves it in, so a long temporary is handed over without
    // copying its characters.
    void setText(std::string text) { text_ = std::move(text); }
    Ref<Font> font() const { return font_; }
    void setFont(Ref<Font> font) { font_ = std::move(font); }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    // 0 uses the font's own size.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    float offsetZ() const { return offsetZ_; }
    void setOffsetZ(float z) { offsetZ_ = z; }
    float tabSize() const { return tabSize_; }
    void setTabSize(float size) { tabSize_ = size; }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }

private:
    std::string text_;
    Ref<Font> font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    // Starts at 0, so a new text follows its font until setFontSize is given another number.
    int fontSize_ = 0;
    Color color_ = Color::white();
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    float offsetZ_ = 0.0f;
    float tabSize_ = 4.0f;
    bool richText_ = true;
};

}  // namespace engine
