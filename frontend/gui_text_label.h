#pragma once
#include <string>

#include "frontend/gui_drawable.h"

namespace game {

// A plain text drawn with the skin's label style, which it sets up in place (size, upper left,
// no wrap), so the settings stay for every later user of that style.
class GuiTextLabel : public GuiDrawable {
public:
    std::string text;

    explicit GuiTextLabel(std::string labelText = "") : text(std::move(labelText)) {}
    void Draw(int fontSize, const engine::Rect& rect) override;
};

}  // namespace game
