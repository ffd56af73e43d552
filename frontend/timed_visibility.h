#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/material.h"

namespace game {

// Timers here add the scaled frame time, so they stand still while the game is paused.

// Activates the target (and, when recursive, every descendant) on every frame once the
// delay has passed.
class TimedActivator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float delay = 3.6f;
    float timer = 0.0f;
    bool recursive = true;

    void Update() override;
};

class TimedRecursiveActivator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float delay = 3.0f;
    float timer = 0.0f;

    void Update() override;
};

class DestroyAfterDelay : public engine::MonoBehaviour {
public:
    float delay = 1.0f;
    engine::Ref<engine::GameObject> targetObject;

    void Start() override;
};

// Swaps the target's material once its renderer has been enabled for the delay.
class DelayedMaterialSwap : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Material> material;
    float delay = 3.0f;
    float timer = 0.0f;

    void Update() override;
};

// Counts the time the target's renderer has been enabled; nothing reads it.
class RendererShownTimer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float timer = 0.0f;

    void Update() override;
};

// Placeholders that scenes still carry.
class EmptyBehaviourA : public engine::MonoBehaviour {};
class EmptyBehaviourB : public engine::MonoBehaviour {};
class EmptyBehaviourC : public engine::MonoBehaviour {};

}  // namespace game
