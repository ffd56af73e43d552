/*
 * Lets a held fire button launch one shot per reload time, counted by a timer that each shot sets
 * back to zero. Both shooters pass their clone to Fire, which gives it velocity and a delayed
 * destruction, and then hand their clip to PlayClip. The clip check comes after the shot, so the
 * clip starts in the very frame of the launch.
 */
#include "player/projectile_shooters.h"

#include "common/anim_names.h"
#include "common/input_names.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace game {

namespace {

engine::Ref<engine::GameObject> Clone(const engine::Ref<engine::GameObject>& prefab, const engine::Transform& at) {
    return engine::Object::Instantiate(prefab, at.position(), at.rotation());
}

// The shot needs a Rigidbody. TransformDirection turns the vector without scaling it, so speed 11
// means 11 units per second however the launcher is scaled. Destroy returns at once and takes
// effect after lifetime seconds.
void Fire(const engine::Ref<engine::GameObject>& shot, const engine::Transform& from, int speed, float lifetime) {
    shot->GetComponent<engine::Rigidbody>()->setVelocity(
        from.TransformDirection(engine::Vector3(0.0f, 0.0f, static_cast<float>(speed))));
    engine::Object::Destroy(shot, lifetime);
}

void PlayClip(const engine::Ref<engine::GameObject>& object, const char* clip, float clipSpeed) {
    engine::Animation& animation = *object->GetComponent<engine::Animation>();
    animation.Play(clip, engine::PlayMode::StopAll);
    animation[clip].setSpeed(clipSpeed);
}

}  // namespace

// The shared material is the asset itself, so it can equal the materials set in the fields; a
// renderer's own copy would match none of them.
engine::Ref<engine::Material> ProjectileShooter::Worn() const {
    return rendererObject->GetComponent<engine::Renderer>()->sharedMaterial();
}

void ProjectileShooter::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= reloadTime &&
        (engine::Input::GetButton(PrimaryFireButton) || engine::Input::GetButton(SecondaryFireButton))) {
        engine::Ref<engine::GameObject> shot;
        bool matched = false;
        if (Worn() == materialA) {
            shot = Clone(prefabA, transform());
            matched = true;
        }
        if (Worn() == materialB) {
            shot = Clone(prefabB, transform());
            matched = true;
            speed = kRowSpeed;
            lifetime = kRowLifetimes[0];
        }
        if (Worn() == materialC) {
            shot = Clone(prefabC, transform());
            matched = true;
            speed = kRowSpeed;
            lifetime = kRowLifetimes[1];
        }
        if (Worn() == materialD) {
            shot = Clone(prefabD, transform());
            matched = true;
            speed = kRowSpeed;
            lifetime = kRowLifetimes[2];
        }
        // With no matching material the timer keeps its value: no clip starts, and a shot can
        // follow as soon as the material matches.
        if (matched) {
            Fire(shot, transform(), speed, lifetime);
            timer = 0.0f;
        }
    }
    // At the default reload time of 0.5 s and speed 2, this window covers 1 s of the clip.
    if (timer <= reloadTime) PlayClip(animationObject, Throw, kClipSpeed);
}

void SimpleProjectileShooter::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= reloadTime && engine::Input::GetButton(SimpleShooterButton)) {
        Fire(Clone(prefab, transform()), transform(), speed, lifetime);
        timer = 0.0f;
    }
    if (timer <= reloadTime) PlayClip(animationObject, ShootClip, kClipSpeed);
}

}  // namespace game
