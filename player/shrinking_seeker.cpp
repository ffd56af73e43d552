/*
 * Looks up a target by name each frame, covers part of the remaining way to it and then takes a
 * fixed step off the scale.
 */
#include "player/shrinking_seeker.h"

#include "common/object_names.h"
#include "engine/core/time.h"

namespace game {

void ShrinkingSeeker::Update() {
    timer += engine::Time::deltaTime();
    currentTarget = engine::GameObject::Find(timer < switchTime ? SeekFirstTargetName : PickupTargetName);
    engine::Transform& own = transform();
    // At speed 6 and 60 frames per second this is a tenth of the remaining way.
    own.setPosition(engine::Vector3::Lerp(own.position(), currentTarget->transform().position(),
                                          engine::Time::deltaTime() * static_cast<float>(speed)));
    ownObject = &gameObject();
    own.setLocalScale(own.localScale() - engine::Vector3(kShrinkStep, kShrinkStep, kShrinkStep));
}

}  // namespace game
