/*
 * Start turns the percentages into a pixel rectangle once, and OnGUI draws in that rectangle:
 * texture box first, then the text box, then the drawable on top. SetText and SetDrawable fill the
 * same slot, so the later call decides what is drawn.
 */
#include "frontend/screen_percent_label.h"

#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace game {

ScreenPercentLabel::ScreenPercentLabel() : text(ScreenPanelDefaultText) {}

engine::Rect ScreenPercentLabel::Layout(int w, int h) const {
    engine::Rect r = rectangle;
    int mx = 0, my = 0;
    if (marginPercent != 0.0f) {
        mx = static_cast<int>(marginPercent / 100.0f * static_cast<float>(w));
        my = static_cast<int>(marginPercent / 100.0f * static_cast<float>(h));
        r.x = static_cast<float>(mx);
        r.y = static_cast<float>(my);
    }
    if (topPercent != 0) r.y = static_cast<float>(my + topPercent * h / 100);
    if (leftPercent != 0) r.x = static_cast<float>(mx + leftPercent * w / 100);
    // Sizes come after the position because the fallback reads the final r.x. On a 1000 wide
    // screen with a 10% margin and 5% left, x is 150: a width of 80% gives 800 - 200 = 600, no
    // width gives 1000 - 300 = 700.
    if (widthPercent != 0) r.width = static_cast<float>(widthPercent * w / 100 - 2 * mx);
    else if (r.width == 0.0f) r.width = static_cast<float>(w) - 2.0f * r.x;
    if (heightPercent != 0) r.height = static_cast<float>(heightPercent * h / 100 - 2 * my);
    else if (r.height == 0.0f) r.height = static_cast<float>(h) - 2.0f * r.y;
    return r;
}

void ScreenPercentLabel::Start() {
    if (fontSize <= 0) fontSize = kDefaultFontSize;
    rectangle = Layout(engine::Screen::width(), engine::Screen::height());
}

void ScreenPercentLabel::OnGUI() {
    if (texture) engine::GUI::Box(rectangle, engine::GUIContent(texture));
    engine::GUI::Box(rectangle, engine::GUIContent(text));
    if (drawable) drawable->Draw(fontSize, rectangle);
}

void ScreenPercentLabel::SetText(const std::string& value) {
    textLabel->text = value;
    drawable = textLabel;
}

}  // namespace game
