#pragma once
#include <memory>
#include <string>

#include "engine/core/mono_behaviour.h"
#include "engine/math/rect.h"
#include "engine/render/texture2d.h"
#include "frontend/gui_drawable.h"
#include "frontend/gui_text_label.h"

namespace game {

// A boxed panel placed in percentages of the screen, with an optional texture, a text, and a
// drawable inside it. The top and left percentages add to the margin inset, and the percentage
// sizes take the inset off both sides.
class ScreenPercentLabel : public engine::MonoBehaviour {
public:
    static constexpr int kDefaultFontSize = 16;

    engine::Ref<engine::Texture2D> texture;
    int fontSize = kDefaultFontSize;
    engine::Rect rectangle;
    float marginPercent = 0.0f;
    int leftPercent = 0;
    int topPercent = 0;
    int widthPercent = 0;
    int heightPercent = 0;
    std::string text;
    std::shared_ptr<GuiDrawable> drawable;
    std::shared_ptr<GuiTextLabel> textLabel = std::make_shared<GuiTextLabel>("");

    ScreenPercentLabel();
    void Start() override;
    void OnGUI() override;
    void SetDrawable(std::shared_ptr<GuiDrawable> value) { drawable = std::move(value); }
    void SetText(const std::string& value);
    const std::string& GetText() const { return textLabel->text; }

    // The panel on a screen of this size, as Start computes it.
    engine::Rect Layout(int screenWidth, int screenHeight) const;
    // The drawable's text when it is the text label (for the dump).
    std::string labelText() const { return textLabel->text; }
    bool drawsTextLabel() const { return drawable == textLabel; }
};

}  // namespace game
