/*
 * Turns the percent settings into one rectangle at start, builds the page on it, and hands each
 * GUI event to the provider at the back of the stack. A change of menu asks the page to highlight
 * its first item. Until both a page and a provider exist, GUI events draw nothing.
 */
#include "frontend/imgui_menu_controller.h"

#include <stdexcept>

#include "common/presentation_names.h"
#include "engine/core/screen.h"

namespace game {

// The count has to be set first, because moving the highlight wraps on it.
void ImguiMenuPage::BeginWithInput(int count) {
    Begin(count);
    HandleInput(controller && controller->joystickButtons);
}

engine::Rect ImguiMenuController::Layout(int w, int h) const {
    engine::Rect r = menuRectangle;
    if (marginPercent != 0.0f) {
        r.x = static_cast<float>(static_cast<int>(marginPercent / 100.0f * static_cast<float>(w)));
        r.y = static_cast<float>(static_cast<int>(marginPercent / 100.0f * static_cast<float>(h)));
    }
    // A percent of 0 means unset; otherwise it replaces the margin's value. The width share
    // includes the left inset on both sides: on a 1280 wide screen, left 10 and width 50 give x =
    // 128 and width 640 - 256 = 384.
    if (topPercent != 0) r.y = static_cast<float>(topPercent * h / 100);
    if (leftPercent != 0) r.x = static_cast<float>(leftPercent * w / 100);
    if (widthPercent != 0) r.width = static_cast<float>(widthPercent * w / 100) - 2.0f * r.x;
    else if (r.width == 0.0f) r.width = static_cast<float>(w) - 2.0f * r.x;
    return r;
}

void ImguiMenuController::Start() {
    if (fontSize <= 0) fontSize = kDefaultFontSize;
    menuRectangle = Layout(engine::Screen::width(), engine::Screen::height());
    page.emplace(fontSize, this, menuRectangle);
    if (!dynamic_cast<ImguiMenuProvider*>(firstProvider.get())) throw std::runtime_error(MissingProviderMessage);
    ClearStack();
    Push(firstProvider);
}

void ImguiMenuController::OnGUI() {
    if (providers.empty() || !page) return;
    engine::Component& top = *providers.back();
    if (auto* provider = dynamic_cast<ImguiMenuProvider*>(&top)) provider->DrawMenu(*page, *this);
}

void ImguiMenuController::ClearStack() { providers.clear(); }

void ImguiMenuController::Push(engine::Ref<engine::Component> provider) {
    providers.push_back(std::move(provider));
    if (page) page->SetHighlight(0);
}

void ImguiMenuController::Pop() {
    if (providers.size() < 2) return;
    providers.pop_back();
    if (page) page->SetHighlight(0);
}

}  // namespace game
