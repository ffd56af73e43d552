/*
 * Keeps a panel's icons in step with the last used device and fills in its hint line. Start
 * fetches the player and scene index that the later calls rely on; Update then compares
 * controllers and calls Refresh only on a change. Show, Hide and Back act on request, apart from
 * that loop. The codec at the end saves and loads the icon entries.
 */
#include "frontend/controller_prompt_panel.h"

#include <typeinfo>

#include "common/input_names.h"
#include "common/scene_indices.h"
#include "common/settings_keys.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/re_input.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_system.h"
#include "frontend/localization_table.h"

namespace game {

namespace {
// Turns a null player into the engine's null reference error instead of undefined behaviour.
engine::InputPlayer& Required(engine::InputPlayer* player) {
    if (!player) engine::ThrowNullReference(typeid(engine::InputPlayer));
    return *player;
}
}  // namespace

void ControllerPromptPanel::Start() {
    player = engine::ReInput::GetPlayer(PlayerOneInputId);
    sceneIndex = engine::SceneManager::GetActiveScene().buildIndex;
}

void ControllerPromptPanel::Update() {
    const engine::Controller* current = Required(player).GetLastActiveController();
    // lastController starts as null, so the first controller reported counts as a change and draws
    // the icons.
    if (current != lastController) {
        lastController = current;
        keyboardMouse = IsKeyboardMouse(current);
        Refresh();
    }
    // The hint is written on the first Update and again on H, which also picks up a language
    // changed in the meantime.
    if (!hintShown || engine::Input::GetKeyDown(engine::KeyCode::H)) {
        const int language = engine::PlayerPrefs::GetInt(PrefLanguage, 0);
        hintText->setText(LocalizationTable::Get(1, HintRow(sceneIndex), language));
        hintShown = true;
    }
}

void ControllerPromptPanel::Refresh() {
    for (ControllerPromptEntry& entry : entries) {
        // The 1 is written back into the entry, so a scale of 0 cannot shrink the icon to nothing.
        if (entry.gamepadScale == 0.0f) entry.gamepadScale = 1.0f;
        if (entry.keyboardScale == 0.0f) entry.keyboardScale = 1.0f;
        const engine::Ref<engine::Sprite>& sprite = keyboardMouse ? entry.keyboardSprite : entry.gamepadSprite;
        const float scale = keyboardMouse ? entry.keyboardScale : entry.gamepadScale;
        entry.image->setSprite(sprite);
        entry.image->transform().setLocalScale(engine::Vector3(scale, scale, scale));
        // The native size comes from the sprite, so the new sprite has to be set first. The scale
        // then applies on top of that size.
        entry.image->SetNativeSize();
    }
    // The prompts are switched on only after the icons have been set, so they do not first appear
    // in the wrong style.
    if (!promptRoot->activeInHierarchy()) promptRoot->SetActive(true);
}

void ControllerPromptPanel::Show() {
    panel->SetActive(true);
    // Without a chosen object the current selection stays as it is, and no event system is needed.
    if (!selectionOnShow) return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) engine::ThrowNullReference(typeid(engine::EventSystem));
    events->SetSelectedGameObject(selectionOnShow);
}

void ControllerPromptPanel::Hide() { panel->SetActive(false); }

void ControllerPromptPanel::Back() { engine::Application::LoadLevel(BackTarget(sceneIndex)); }

// Row 3 for the new-game and hub scenes, row 2 for all others.
int ControllerPromptPanel::HintRow(int scene) { return scene == SceneNewGame || scene == SceneHub ? 3 : 2; }

// The hub leads back to the title, and so does the new-game scene; any other scene leads to the
// hub.
int ControllerPromptPanel::BackTarget(int scene) {
    return scene == SceneNewGame || scene == SceneHub ? SceneTitle : SceneHub;
}

}  // namespace game

namespace engine {

Json FieldCodec<game::ControllerPromptEntry>::Write(const game::ControllerPromptEntry& e, FieldWriter& w) {
    return Json{{"image", FieldCodec<Ref<Image>>::Write(e.image, w)},
                {"keyboardSprite", FieldCodec<Ref<Sprite>>::Write(e.keyboardSprite, w)},
                {"keyboardScale", e.keyboardScale},
                {"gamepadSprite", FieldCodec<Ref<Sprite>>::Write(e.gamepadSprite, w)},
                {"gamepadScale", e.gamepadScale}};
}

void FieldCodec<game::ControllerPromptEntry>::Read(const Json& j, game::ControllerPromptEntry& e, FieldReader& r) {
    if (!j.is_object())
        throw FieldError("expected an entry {\"image\", \"keyboardSprite\", \"keyboardScale\", \"gamepadSprite\", ...}");
    // Read into a fresh entry and moved over only at the end, so a failure leaves the caller's
    // entry untouched. Keys left out keep their defaults, such as a scale of 1.
    game::ControllerPromptEntry out;
    for (auto& [key, value] : j.items()) {
        try {
            if (key == "image") FieldCodec<Ref<Image>>::Read(value, out.image, r);
            else if (key == "keyboardSprite") FieldCodec<Ref<Sprite>>::Read(value, out.keyboardSprite, r);
            else if (key == "keyboardScale") FieldCodec<float>::Read(value, out.keyboardScale, r);
            else if (key == "gamepadSprite") FieldCodec<Ref<Sprite>>::Read(value, out.gamepadSprite, r);
            else if (key == "gamepadScale") FieldCodec<float>::Read(value, out.gamepadScale, r);
            else throw FieldError("unknown key");
        } catch (const FieldError& err) {
            // The key is put in front so the message tells where reading failed; a misspelt "imge"
            // gives "imge: unknown key".
            throw FieldError(key + ": " + err.what());
        }
    }
    e = std::move(out);
}

}  // namespace engine
