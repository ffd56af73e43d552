#pragma once
#include <string_view>
#include <vector>

#include "engine/gui/gui_style.h"

namespace engine {

// The set of styles the GUI draws with. GUI::skin() is one shared, mutable skin; controls
// without a style argument use its styles as they are when the control is called.
class GUISkin {
public:
    // The default look (see gui_skin.cpp for its values).
    GUISkin();

    Ref<Font> font;
    GUIStyle box;
    GUIStyle button;
    GUIStyle toggle;
    GUIStyle label;
    GUIStyle textField;
    GUIStyle textArea;
    GUIStyle window;
    GUIStyle horizontalSlider;
    GUIStyle horizontalSliderThumb;
    GUIStyle verticalSlider;
    GUIStyle verticalSliderThumb;
    std::vector<GUIStyle> customStyles;

    // A built-in or custom style by name (case-insensitive), or null.
    GUIStyle* FindStyle(std::string_view styleName);
    // As FindStyle; an unknown name logs a warning and gives a plain style owned by the skin.
    GUIStyle& GetStyle(std::string_view styleName);

private:
    GUIStyle missing_;
};

}  // namespace engine
