/*
 * Projects player two's character to screen pixels each frame and, when that point is off-screen,
 * converts it to canvas units and clamps it so the whole arrow stays on the canvas. Start switches
 * the component off in the scenes it lists, before it fetches anything; elsewhere it fills the
 * fields Update relies on.
 */
#include "player/second_player_indicator.h"

#include <typeinfo>

#include "common/input_names.h"
#include "common/scene_indices.h"
#include "common/tags.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/re_input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace game {

void SecondPlayerIndicator::Start() {
    const int scene = engine::SceneManager::GetActiveScene().buildIndex;
    if (scene == SceneBoot || scene == SceneTitle || scene == SceneInterlude || scene == SceneAfterIntro) {
        setEnabled(false);
        return;
    }
    inputPlayer = engine::ReInput::GetPlayer(PlayerTwoInputId);
    arrow->gameObject().SetActive(false);
    canvasScaler = GetComponent<engine::CanvasScaler>();
    referenceWidth = canvasScaler->referenceResolution().x;
    referenceHeight = canvasScaler->referenceResolution().y;
}

void SecondPlayerIndicator::Update() {
    if (!found) {
        if (!inputPlayer) engine::ThrowNullReference(typeid(engine::InputPlayer));
        if (inputPlayer->GetButtonDown(Pause)) {
            found = true;
            playerTwoCharacter = engine::GameObject::FindGameObjectWithTag(PlayerTwoTag);
        }
        if (!found) return;
    }
    // The search is not repeated: if it found no character, found stays true and every later frame
    // ends here.
    if (!playerTwoCharacter) return;

    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    screenPoint = engine::Camera::main()->WorldToScreenPoint(playerTwoCharacter->transform().position());
    // Behind the camera the projection comes out mirrored through the centre: mirror it back
    // so the arrow points to the side the character is on, and never call that on-screen.
    const bool behind = screenPoint.z < 0.0f;
    if (behind) {
        screenPoint.x = width - screenPoint.x;
        screenPoint.y = height - screenPoint.y;
    }
    // On a screen 1920 pixels wide with a margin of 50, x counts as on-screen from 50 to 1870,
    // both included.
    const bool onScreen = !behind && margin <= screenPoint.x && screenPoint.x <= width - margin &&
                          margin <= screenPoint.y && screenPoint.y <= height - margin;
    engine::GameObject& arrowObject = arrow->gameObject();
    if (onScreen) {
        if (arrowObject.activeSelf()) arrowObject.SetActive(false);
        return;
    }
    if (!arrowObject.activeSelf()) arrowObject.SetActive(true);
    const float w = arrow->rect().width;
    const float h = arrow->rect().height;
    const float W = referenceWidth;
    const float H = referenceHeight;
    // Pixels count from the bottom left corner, local positions from the canvas centre, hence the
    // minus W / 2. With W 1920 on a screen 1280 wide, x = 1400 gives 1400 * 1.5 - 960 = 1140; an
    // arrow 100 wide is then held at (1920 - 100) / 2 = 910.
    const float x = engine::Mathf::Clamp(screenPoint.x * W / width - W / 2, (w - W) / 2, (W - w) / 2);
    const float y = engine::Mathf::Clamp(screenPoint.y * H / height - H / 2, (h - H) / 2, (H - h) / 2);
    arrow->setLocalPosition(engine::Vector3(x, y, 0.0f));
}

}  // namespace game
