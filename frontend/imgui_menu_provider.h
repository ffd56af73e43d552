#pragma once

namespace game {

class ImguiMenuController;
class ImguiMenuPage;

// A menu for the immediate-mode menu framework: draws its items into the page on every GUI
// event, starting with ImguiMenuPage::BeginWithInput, and acts on their results.
class ImguiMenuProvider {
public:
    virtual ~ImguiMenuProvider() = default;
    virtual void DrawMenu(ImguiMenuPage& page, ImguiMenuController& controller) = 0;
};

}  // namespace game
