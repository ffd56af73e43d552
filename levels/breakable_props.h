#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Clips of the break.
inline constexpr const char* BreakAnimation = "BreakAnimation";
inline constexpr const char* BreakAnimationB = "BreakAnimationB";

// Props that an interact collider breaks: animation, sound, optional particles, an impact
// request to the message target at the striker's position, a collider off; breakDelay later the
// broken object goes and optional after-break particles play. Each variant takes its own steps
// in its own order (the table in each OnTriggerEnter). Broken is set last, so a break that stops
// on a missing piece leaves the prop intact to be tried again. Once complete, the completion
// runs again every frame for as long as the component runs: nothing clears broken.
// RepeatBreak (answering a striker that leaves) replays only the visible part of the break.
class BreakableProp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> brokenObject;
    engine::Ref<engine::GameObject> breakParticlesObject;       // may stay empty
    engine::Ref<engine::GameObject> afterBreakParticlesObject;  // may stay empty
    bool broken = false;
    float breakDelay = 0.8f;
    float breakTimer = 0.0f;

    void Update() override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override { RepeatBreak(other); }
    virtual void RepeatBreak(engine::Ref<engine::Collider> other);

protected:
    virtual void Complete() = 0;
    virtual const char* BreakClip() const { return BreakAnimation; }
    virtual bool RepeatsParticles() const { return true; }

    void PlayBreakAnimation();
    void PlayBreakParticles();
    void PlayAfterBreakParticles();
    // The impact request: the striker's position as it stands, so the pool's hit-stop applies.
    static void RequestImpact(const engine::Ref<engine::Collider>& other);
    static void SwitchOffCollider(const engine::Ref<engine::GameObject>& object);
    static void PlaySound(const engine::Ref<engine::GameObject>& object);
    void DeactivateBrokenObject();
};

class BreakableProp1 : public BreakableProp {
public:
    engine::Ref<engine::GameObject> colliderObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    void Complete() override;
};

// Never plays particles; destroys the broken object at completion.
class BreakableProp2 : public BreakableProp {
public:
    engine::Ref<engine::GameObject> colliderObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    void Complete() override;
    bool RepeatsParticles() const override { return false; }
};

// Also switches off a second collider and a ToggledBehaviourA first.
class BreakableProp3 : public BreakableProp {
public:
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::GameObject> secondColliderObject;
    engine::Ref<engine::GameObject> behaviourObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    void Complete() override;
};

// Its own clip, the broken object's own sound, no collider change.
class BreakableProp4 : public BreakableProp {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    void Complete() override;
    const char* BreakClip() const override { return BreakAnimationB; }
};

// Player one breaks it too; no particles and no impact request.
class BreakableProp5 : public BreakableProp {
public:
    engine::Ref<engine::GameObject> colliderObject;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    void Complete() override;
    bool RepeatsParticles() const override { return false; }
};

}  // namespace game
