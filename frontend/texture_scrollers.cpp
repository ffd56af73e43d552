/*
 * Both scrollers recompute the whole offset from total game time and set the other axis to zero,
 * so an offset set elsewhere is overwritten on the next update.
 */
#include "frontend/texture_scrollers.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void TextureScroller::Update() {
    GetComponent<engine::Renderer>()->material()->setMainTextureOffset(engine::Vector2(0, engine::Time::time() * speed));
}

void TextureScrollerAlt::Update() {
    GetComponent<engine::Renderer>()->material()->setMainTextureOffset(engine::Vector2(engine::Time::time() * speed, 0));
}

}  // namespace game
