#pragma once
#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/input/input_player.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

// A character's throw: while Throw is held it plays the throw state on Animator layer 1,
// blends that layer in and out over the state's own length and keeps the hit collider on for
// the duration. Player one's character also launches a projectile picked by its current
// material; with the plain material, and always on player two's, nothing flies. No throw
// starts while the hit layer (layer 2) is up.
class PlayerThrowAction : public engine::MonoBehaviour {
public:
    static constexpr int kThrowLayer = 1;
    static constexpr int kHitLayer = 2;
    static constexpr float kHitLayerUp = 0.001f;  // a hit layer this heavy blocks the throw
    static constexpr float kThrowSpeed = 11.0f;
    static constexpr std::array<float, 3> kLifetimes{1.0f, 2.0f, 3.0f};  // by material 1, 2, 3
    // Of the state's length: the fades' ramp, where they stop, and the hold between them.
    static constexpr float kFadeRamp = 0.2f;
    static constexpr float kFadeStop = 0.15f;
    static constexpr float kHold = 0.7f;

    engine::Ref<engine::GameObject> projectilePrefab1;
    engine::Ref<engine::GameObject> projectilePrefab2;
    engine::Ref<engine::GameObject> projectilePrefab3;
    engine::Ref<engine::GameObject> lastProjectile;
    float projectileSpeed = 0.0f;
    float projectileLifetime = 0.0f;
    engine::Ref<engine::Material> plainMaterial;
    engine::Ref<engine::Material> material1;
    engine::Ref<engine::Material> material2;
    engine::Ref<engine::Material> material3;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::Renderer> characterRenderer;
    float throwAnimationSpeed = 2.0f;
    bool busy = false;
    int playerNumber = 1;
    std::string throwStateName;
    engine::InputPlayer* inputPlayer = nullptr;
    float throwStateLength = 0.0f;

    PlayerThrowAction();

    void Start() override;
    void Update() override;

    // The blend of a new throw; Update restarts it by this name.
    engine::Coroutine BlendThrowLayer();

private:
    // Layer 1 up over a fifth of the state's length (stopping short of full), full for 0.7 of
    // it, then down the same way; the end frees the character for the next throw.
    engine::Coroutine PlayerThrowLayerBlend();
    // Clones the prefab as the last projectile (true: something was launched).
    bool Launch(const engine::Ref<engine::GameObject>& prefab, float lifetime);
};

}  // namespace game
