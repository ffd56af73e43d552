/*
 * Sets up the default styles of the GUI and finds styles by name, ignoring case. The constructor
 * fills the built-in styles through Make and then adjusts single fields. GetStyle relies on
 * FindStyle and falls back to a placeholder, so its callers get a reference even for an unknown
 * name.
 */
#include "engine/gui/gui_skin.h"

#include <cctype>
#include <string>

#include "engine/core/debug.h"

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Equal lengths are settled above, so one index serves both names. The casts are needed
    // because tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

GUIStyle Make(const char* name, TextAnchor alignment, RectOffset padding, Color text, bool wordWrap = false) {
    GUIStyle s(name);
    s.alignment = alignment;
    s.padding = padding;
    s.margin = RectOffset(4, 4, 4, 4);
    // One colour for all three states means the text does not change on hover or press until a
    // style is edited.
    s.normal.textColor = s.hover.textColor = s.active.textColor = text;
    s.wordWrap = wordWrap;
    return s;
}

}  // namespace

GUISkin::GUISkin() : missing_("missing") {
    const Color light(0.9f, 0.9f, 0.9f, 1.0f);
    const Color dim(0.8f, 0.8f, 0.8f, 1.0f);
    label = Make("label", TextAnchor::UpperLeft, RectOffset(2, 2, 1, 2), light, true);
    box = Make("box", TextAnchor::UpperCenter, RectOffset(4, 4, 4, 4), dim);
    button = Make("button", TextAnchor::MiddleCenter, RectOffset(6, 6, 3, 3), light);
    toggle = Make("toggle", TextAnchor::MiddleLeft, RectOffset(15, 0, 3, 0), light);
    textField = Make("textfield", TextAnchor::UpperLeft, RectOffset(3, 3, 3, 3), light);
    textField.clipping = TextClipping::Clip;
    textArea = Make("textarea", TextAnchor::UpperLeft, RectOffset(3, 3, 3, 3), light, true);
    window = Make("window", TextAnchor::UpperCenter, RectOffset(8, 8, 20, 8), light);
    horizontalSlider = Make("horizontalslider", TextAnchor::UpperLeft, RectOffset(), light);
    horizontalSlider.fixedHeight = 12;
    horizontalSliderThumb = Make("horizontalsliderthumb", TextAnchor::UpperLeft, RectOffset(), light);
    // GUI::HorizontalSlider reads both fixed sizes of the thumb; a size of zero or less would make
    // it use the height of the slider's rect instead.
    horizontalSliderThumb.fixedWidth = 10;
    horizontalSliderThumb.fixedHeight = 12;
    verticalSlider = Make("verticalslider", TextAnchor::UpperLeft, RectOffset(), light);
    verticalSlider.fixedWidth = 12;
    verticalSliderThumb = Make("verticalsliderthumb", TextAnchor::UpperLeft, RectOffset(), light);
    verticalSliderThumb.fixedWidth = 12;
    verticalSliderThumb.fixedHeight = 10;
}

GUIStyle* GUISkin::FindStyle(std::string_view styleName) {
    GUIStyle* builtIn[] = {&box,       &button,          &toggle,           &label,
                           &textField, &textArea,        &window,           &horizontalSlider,
                           &horizontalSliderThumb, &verticalSlider, &verticalSliderThumb};
    // Built-in styles are searched first, so a custom style with the same name as one of them is
    // not found.
    for (GUIStyle* s : builtIn)
        if (SameName(s->name, styleName)) return s;
    for (GUIStyle& s : customStyles)
        if (SameName(s.name, styleName)) return &s;
    return nullptr;
}

GUIStyle& GUISkin::GetStyle(std::string_view styleName) {
    if (GUIStyle* s = FindStyle(styleName)) return *s;
    Debug::LogWarning("Unable to find style '" + std::string(styleName) + "' in skin");
    // Rebuilt on each miss, so changes made through an earlier placeholder are dropped. Each miss
    // returns this same object, so references from earlier misses see the reset too.
    missing_ = GUIStyle("missing");
    return missing_;
}

}  // namespace engine
