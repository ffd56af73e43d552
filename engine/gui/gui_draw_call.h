#pragma once
#include <string>

#include "engine/gui/gui_style.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

enum class GuiDrawKind { Label, Box, Button, Texture, Slider, SliderThumb };

// One thing the GUI drew in a repaint, with everything a back end needs to draw it later.
struct GuiDrawCall {
    GuiDrawKind kind = GuiDrawKind::Label;
    Rect rect;                 // GUI coordinates: from the top-left, y downwards
    std::string text;
    std::string texture;       // the texture's asset name, if any
    GUIStyle style;            // a snapshot as it was at the call
    bool enabled = true;       // GUI.enabled at the call
    bool hover = false;        // the pointer is over the rect
    bool active = false;       // the control is being pressed
    Color color = Color::white();            // GUI.color
    Color contentColor = Color::white();     // GUI.contentColor
    Color backgroundColor = Color::white();  // GUI.backgroundColor
    int depth = 0;             // GUI.depth of the caller; lower depths are drawn on top
    float value = 0.0f;        // sliders: the value drawn
    std::string owner;         // the name of the calling component's object
};

}  // namespace engine
