#pragma once
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"

namespace game {

// Launchers on the engine's own fire buttons: a clone of a prefab flies along the launcher's
// forward axis and is destroyed after its lifetime; a reload time spaces the shots, and the
// launcher's clip plays (restarted every frame) until the reload time has passed.

// Fires one of four prefabs picked by a renderer's material. Rows B-D set speed and lifetime;
// row A keeps whatever the last shot left.
class ProjectileShooter : public engine::MonoBehaviour {
public:
    static constexpr int kRowSpeed = 11;                           // rows B-D
    static constexpr std::array<float, 3> kRowLifetimes{1.0f, 2.0f, 3.0f};  // rows B, C, D
    static constexpr float kClipSpeed = 2.0f;

    engine::Ref<engine::GameObject> prefabA;
    engine::Ref<engine::GameObject> prefabB;
    engine::Ref<engine::GameObject> prefabC;
    engine::Ref<engine::GameObject> prefabD;
    int speed = 8;
    float lifetime = 0.0f;
    engine::Ref<engine::GameObject> animationObject;
    float reloadTime = 0.5f;
    float timer = 1.0f;  // above the reload time: the first shot may come at once
    engine::Ref<engine::GameObject> rendererObject;
    engine::Ref<engine::Material> materialA;
    engine::Ref<engine::Material> materialB;
    engine::Ref<engine::Material> materialC;
    engine::Ref<engine::Material> materialD;

    void Update() override;

private:
    engine::Ref<engine::Material> Worn() const;
};

class SimpleProjectileShooter : public engine::MonoBehaviour {
public:
    static constexpr float kClipSpeed = 3.0f;

    engine::Ref<engine::GameObject> prefab;
    int speed = 8;
    float lifetime = 0.0f;
    engine::Ref<engine::GameObject> animationObject;
    float reloadTime = 0.5f;
    float timer = 1.0f;

    void Update() override;
};

}  // namespace game
