#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/texture2d.h"

namespace game {

// Shows the normal texture for the interval, then the blink texture for the blink length, over
// and over (about 4.5 s a cycle with the defaults).
class TextureBlink : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Texture2D> normalTexture;
    engine::Ref<engine::Texture2D> blinkTexture;
    float interval = 4.0f;
    float timer = 0.0f;
    float blinkLength = 0.5f;
    float blinkTimer = 0.0f;

    void Update() override;
};

}  // namespace game
