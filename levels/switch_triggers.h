#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Switches that player one steps into; player two does not work them. None keeps state that
// changes what it does: each entry and exit does the same thing again, and nothing switches a
// collider back unless another switch names it.

// Swap two behaviours: each switches off before it switches on, so with both fields naming one
// component that component ends enabled.
class BehaviourSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Behaviour> firstBehaviour;
    engine::Ref<engine::Behaviour> secondBehaviour;
    bool used = false;
};

// First on, second off.
class SwitchTrigger1 : public BehaviourSwitch {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

// Second on, first off.
class SwitchTrigger2 : public BehaviourSwitch {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

// Entry plays the clip and then switches colliders on; exit switches colliders off:
//   SwitchTrigger3  on: 1          off: 4, 2
//   SwitchTrigger4  on: 1, 2, 3    off: 4
//   SwitchTrigger5  on: none       off: 4, 2
class ClipColliderSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> animatedObject;
    std::string clipName;
    engine::Ref<engine::GameObject> colliderObject1;
    engine::Ref<engine::GameObject> colliderObject2;
    engine::Ref<engine::GameObject> colliderObject3;
    engine::Ref<engine::GameObject> colliderObject4;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;

protected:
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

class SwitchTrigger3 : public ClipColliderSwitch {
protected:
    void SwitchOn() override;
    void SwitchOff() override;
};

class SwitchTrigger4 : public ClipColliderSwitch {
protected:
    void SwitchOn() override;
    void SwitchOff() override;
};

class SwitchTrigger5 : public ClipColliderSwitch {
protected:
    void SwitchOn() override {}
    void SwitchOff() override;
};

// Makes one collider solid.
class SwitchTrigger6 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> colliderObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
