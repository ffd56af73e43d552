#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// One-shot setters for a target's legacy Animation, each acting once at Start on the state (or
// clip) named in the scene.

class AnimationSpeedReverse : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    std::string stateName;
    void Start() override;
};

class AnimationSpeedSetterInt : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    int speed = 0;
    std::string stateName;
    void Start() override;
};

class AnimationSpeedSetter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float speed = 0.0f;
    std::string stateName;
    void Start() override;
};

class AnimationCrossFadeOnStart : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    std::string animationName;
    void Start() override;
};

}  // namespace game
