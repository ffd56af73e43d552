/*
 * Lets a tester swap sheets and tune the animator live: a button assigns its material and has it
 * cut again, and the sliders write straight into the animator's fields on each GUI pass.
 */
#include "frontend/flipbook_test_panel.h"

#include <string>

#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"
#include "engine/render/renderer.h"
#include "frontend/overlay_text.h"

namespace game {

using engine::GUI;
using engine::Rect;

void FlipbookTestPanel::Start() {
    target = engine::GameObject::Find(FlipbookTargetName);
    animator = target->GetComponent<FlipbookAnimator>();
}

void FlipbookTestPanel::OnGUI() {
    const int count = static_cast<int>(materials.size());
    // With an odd count the right column gets the extra button: 5 materials put 0 and 1 on the
    // left, and 2 to 4 on the right, starting again from the top.
    const int half = count / 2;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (int i = 0; i < count; ++i) {
        const bool left = i < half;
        const Rect rect(left ? kLeftColumnX : w - kRightColumnInset,
                        kButtonTop + kButtonStep * static_cast<float>(left ? i : i - half), kButtonWidth, kButtonHeight);
        const engine::Ref<engine::Material>& material = materials[static_cast<size_t>(i)];
        if (GUI::Button(rect, engine::GUIContent(material ? material->name() : std::string()))) {
            // The material has to be set first, because SliceFrames cuts the texture the renderer
            // holds at that moment.
            target->GetComponent<engine::Renderer>()->setMaterial(material);
            animator = target->GetComponent<FlipbookAnimator>();
            animator->SliceFrames();
        }
    }
    FlipbookAnimator& a = *animator;
    auto column = [&](float x, const char* caption, float value, float low, float high) {
        GUI::Label(Rect(x, h - 50, 150, 25), engine::GUIContent(caption + NumberText(value)));
        return GUI::HorizontalSlider(Rect(x, h - 30, 125, 20), value, low, high);
    };
    // The lower end of 1 keeps the rate above zero; at zero FrameAt would return -1 and the
    // picture would stand still.
    a.framesPerSecond = static_cast<int>(column(10, FlipbookFpsLabel, static_cast<float>(a.framesPerSecond), 1, 100));
    // The cast drops the fraction, so 3.7 becomes 3.
    a.tiling.x = static_cast<float>(static_cast<int>(column(175, FlipbookTilingXLabel, a.tiling.x, 1, 500)));
    a.tiling.y = static_cast<float>(static_cast<int>(column(340, FlipbookTilingYLabel, a.tiling.y, 1, 500)));
    a.scrollSpeed.x = column(505, FlipbookScrollXLabel, a.scrollSpeed.x, 0, 5);
    a.scrollSpeed.y = column(670, FlipbookScrollYLabel, a.scrollSpeed.y, 0, 5);
}

}  // namespace game
