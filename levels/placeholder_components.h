#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Components that scenes may carry and that do nothing: they exist so that every component a
// scene names can be made. Some hold a value with a default of its own.

class StubBehaviourWithValue : public engine::MonoBehaviour {
public:
    int value = 40;
};

class MarkerComponentA : public engine::MonoBehaviour {};
class MarkerComponentB : public engine::MonoBehaviour {};
class MarkerComponentC : public engine::MonoBehaviour {};
class MarkerComponentD : public engine::MonoBehaviour {};
class MarkerComponentE : public engine::MonoBehaviour {};
class MarkerComponentF : public engine::MonoBehaviour {};
class MarkerComponentG : public engine::MonoBehaviour {};
class MarkerComponentH : public engine::MonoBehaviour {};

class FlagHolderComponent : public engine::MonoBehaviour {
public:
    bool flag = true;
};

class EmptyBehaviour : public engine::MonoBehaviour {};

class EmptyScriptA : public engine::MonoBehaviour {};
class EmptyScriptB : public engine::MonoBehaviour {};
class EmptyScriptD : public engine::MonoBehaviour {};
class EmptyScriptE : public engine::MonoBehaviour {};
class EmptyScriptF : public engine::MonoBehaviour {};

class DelayValueHolder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    float delay = 0.5f;
};

}  // namespace game
