/*
 * Holds a string and its layout settings as plain values, on top of what Graphic provides. The
 * setters here only store what they are given: they check nothing, clamp nothing and notify
 * nobody. Code that lays out or draws the text therefore has to read the current values through
 * the getters.
 */
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace engine {

// A new Text starts with Wrap here and Truncate in the vertical enum, so overflow has to be asked
// for in each direction separately.
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UI text.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    // Taken by value and moved in, so a caller handing over a temporary string pays for no copy.
    void setText(std::string value) { text_ = std::move(value); }
    Ref<Font> font() const { return font_; }
    void setFont(Ref<Font> value) { font_ = std::move(value); }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle value) { fontStyle_ = value; }
    int fontSize() const { return fontSize_; }
    // Stored as given; zero and negative sizes are not rejected here.
    void setFontSize(int value) { fontSize_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor value) { alignment_ = value; }
    // A multiple of the font's line height; negative values stack lines upwards.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float value) { lineSpacing_ = value; }
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool value) { supportRichText_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode value) { horizontalOverflow_ = value; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode value) { verticalOverflow_ = value; }

private:
    std::string text_;
    Ref<Font> font_;
    FontStyle fontStyle_ = FontStyle::Normal;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
