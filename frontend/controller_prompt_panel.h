#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/input/controller.h"
#include "engine/input/input_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/keyboard_mouse_style.h"

namespace game {

// One button icon of a prompt panel, with its look in each style. A scale of 0 reads as 1.
struct ControllerPromptEntry {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> keyboardSprite;
    float keyboardScale = 1.0f;
    engine::Ref<engine::Sprite> gamepadSprite;
    float gamepadScale = 1.0f;
};

// A help panel whose icons follow the device player one last used, with a localised hint
// line (H writes it again) and the panel's show, hide and back handlers.
class ControllerPromptPanel : public engine::MonoBehaviour {
public:
    const engine::Controller* lastController = nullptr;
    engine::InputPlayer* player = nullptr;
    bool keyboardMouse = false;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> selectionOnShow;
    std::vector<ControllerPromptEntry> entries;
    engine::Ref<engine::GameObject> promptRoot;
    int sceneIndex = 0;
    engine::Ref<engine::Text> hintText;
    bool hintShown = false;

    void Start() override;
    void Update() override;
    void Show();
    void Hide();
    void Back();

    // The hint's row of localisation table 1 in a scene: the new-game and hub scenes have their own.
    static int HintRow(int sceneIndex);
    // Where Back leads from a scene.
    static int BackTarget(int sceneIndex);

private:
    void Refresh();
};

}  // namespace game

namespace engine {
// In scene files: {"image": {"ref": "id", "component": "Image"}, "keyboardSprite": "name",
// "keyboardScale": 1, "gamepadSprite": "name", "gamepadScale": 1}; every key optional.
template <> struct FieldCodec<game::ControllerPromptEntry> {
    static Json Write(const game::ControllerPromptEntry& e, FieldWriter& w);
    static void Read(const Json& j, game::ControllerPromptEntry& e, FieldReader& r);
};
}  // namespace engine
