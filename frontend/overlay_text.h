#pragma once
#include <cstdio>
#include <string>

#include "common/object_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace game {

// A number as the overlays show it: whole numbers without a fraction, others as printf's %g.
inline std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The readout's one-argument format, filled.
inline std::string FormatOne(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A titled box near the lower right corner with its value written in it, as the readouts show it.
inline void DrawCornerReadout(const char* title, const std::string& value, int fontSize, int boxWidth,
                              int bottomOffset, int padding, int rightMargin) {
    engine::GUISkin& skin = engine::GUI::skin();
    engine::GUIStyle& label = skin.GetStyle(LabelStyleName);
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::LowerLeft;
    label.wordWrap = false;
    skin.box.alignment = engine::TextAnchor::UpperRight;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const engine::Rect rect(static_cast<float>(w - boxWidth), static_cast<float>(h - bottomOffset),
                            static_cast<float>(boxWidth - rightMargin), label.lineHeight() + padding);
    engine::GUI::Box(rect, engine::GUIContent(title), skin.box);
    engine::GUI::Label(rect, engine::GUIContent(value), label);
}

}  // namespace game
