#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Props and effects that follow an Animator: shown (and a companion ToggledEngineComponent
// switched on) while layer 1 has weight or layer 0 is in a named state, hidden again when it no
// longer is. Each acts once, in the frame in which its condition changes, so something that
// switches the renderer or companion meanwhile is not undone until the condition flips twice.
// The classes with a delay add one frame's time per activation; only a first frame longer than
// the delay makes them switch the companion off instead of showing.
//   class                          condition              on becoming true        on becoming false
//   AnimatorLayerVisibility        layer 1 weight > 0     renderer, companion     hide both, timer 0
//   AnimatorLayerBehaviourSwitch   layer 1 weight > 0     companion               companion off, timer 0
//   AnimatorStateRandomVisibility  layer 0 in state name  renderer (the Animator's) hide, timer 0
//   AnimatorStateVisibility        layer 0 in state name  renderer, companion     hide both

class AnimatorLayerVisibility : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatorObject;
    engine::Ref<engine::GameObject> rendererObject;
    engine::Ref<engine::GameObject> companionObject;
    float delay = 0.5f;
    float timer = 0.0f;
    bool active = false;

    void Update() override;
};

class AnimatorLayerBehaviourSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatorObject;
    engine::Ref<engine::GameObject> companionObject;
    float delay = 0.5f;
    float timer = 0.0f;
    bool active = false;

    void Update() override;
};

class AnimatorStateRandomVisibility : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatorObject;  // also carries the renderer
    std::string stateName;
    float delay = 0.5f;
    float timer = 0.0f;
    bool active = false;

    void Update() override;
};

class AnimatorStateVisibility : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatorObject;
    engine::Ref<engine::GameObject> rendererObject;
    engine::Ref<engine::GameObject> companionObject;
    std::string stateName;
    bool active = false;

    void Update() override;
};

}  // namespace game
