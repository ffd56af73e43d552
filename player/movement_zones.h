#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// Tag-triggered volumes that retune a character while it passes through. None of them
// remembers what it overwrites: entry writes fixed values and exit writes other fixed values
// (not the controllers' defaults), which the character keeps until something else writes.
// Each write fetches the controller from the character object anew.

// The values written on entry and exit.
struct SlowZoneTuning {
    float walkSpeed, trotSpeed, runSpeed, walkAnimationSpeedLimit, trotAnimationSpeedLimit, runAnimationSpeedLimit;
};
inline constexpr SlowZoneTuning SlowZoneEnterValues{2.0f, 2.0f, 4.0f, 0.5f, 0.5f, 1.0f};
inline constexpr SlowZoneTuning SlowZoneExitValues{4.0f, 5.0f, 8.0f, 1.5f, 1.0f, 2.0f};
struct LowGravityZoneTuning {
    float walkSpeed, trotSpeed, runSpeed, gravity;
};
inline constexpr LowGravityZoneTuning LowGravityZoneEnterValues{2.0f, 2.0f, 4.0f, 20.0f};
inline constexpr LowGravityZoneTuning LowGravityZoneExitValues{4.0f, 5.0f, 8.0f, 40.0f};
inline constexpr float SlipperyZoneEnterSmoothing = 2.0f;
inline constexpr float SlipperyZoneExitSmoothing = 9.0f;
// The exit effect of the slow zone with effect comes out this far below the zone.
inline constexpr float ExitEffectOffsetY = -0.35f;

// What the slow zones and the effect trigger share; the three remaining zones declare only
// the character object.
class MovementZone : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> characterObject;
};

class EffectZone : public MovementZone {
public:
    engine::Ref<engine::GameObject> soundObject;
    engine::Ref<engine::GameObject> effectPrefab;

protected:
    // A clone at the zone's own position (plus `offset`); the zone forgets it.
    void CloneEffect(float offsetY = 0.0f);
    void PlaySound();
};

// Player one slowed down inside, sped up past its defaults once out; an effect and a sound
// both ways, the exit effect a little below the zone.
class SlowZoneWithEffect : public EffectZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

// The same speeds without effect or sound.
class SlowZone : public EffectZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

// Only an effect and a sound on entry; it never touches a character.
class EffectTrigger : public EffectZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

// Player two slowed down inside with its default gravity; doubled gravity once out.
class SlowLowGravityZone : public MovementZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

// Soft speed changes inside (slow smoothing), a little under the default once out.
class SlipperyZone : public MovementZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

class PlayerTwoSlipperyZone : public MovementZone {
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};

}  // namespace game
