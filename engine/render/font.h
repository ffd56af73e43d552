#pragma once
#include <string_view>

#include "engine/core/object.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Where text sits in its box: shared by 3D text, UI text and GUI styles.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// How the lines of a multi-line text line up with each other.
enum class TextAlignment { Left, Center, Right };

// A font asset: a name and its default size; the headless back end draws no glyphs.
class Font : public Asset {
public:
    Font() = default;
    explicit Font(int fontSize) : fontSize_(fontSize) {}
    std::string_view AssetKind() const override { return "Font"; }

    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    // The height of a line at the given size (default: the font's own), for layout.
    float lineHeight(int size = 0) const { return static_cast<float>(size > 0 ? size : fontSize_) * 1.15f; }

private:
    int fontSize_ = 16;
};

}  // namespace engine
