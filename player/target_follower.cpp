/*
 * Moves a transform part of the way to its target each frame, then sets the height and removes the
 * tilt.
 */
#include "player/target_follower.h"

#include "common/input_names.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"

namespace game {

void KeepUpright(engine::Transform& transform) {
    engine::Quaternion q = transform.rotation();
    q.x = 0.0f;
    transform.setRotation(q);
    q = transform.rotation();
    q.z = 0.0f;
    transform.setRotation(q);
}

void TargetFollower::Update() {
    ownObject = &gameObject();
    engine::Transform& own = transform();
    own.setPosition(engine::Vector3::Lerp(own.position(), target->transform().position(),
                                          engine::Time::deltaTime() * static_cast<float>(speed)));
    animationObject->GetComponent<engine::Animation>()->Play(Run);
    engine::Vector3 p = own.position();
    // The Lerp has pulled y toward the target too, so the height must be set after it.
    p.y = height;
    own.setPosition(p);
    KeepUpright(own);
}

}  // namespace game
