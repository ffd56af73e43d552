/*
 * Each Start looks up the target's Animation and changes one named state or starts one cross-fade.
 */
#include "frontend/animation_speed_setters.h"

#include "engine/animation/animation.h"

namespace game {

namespace {
// The target must be set and carry an Animation, as neither is tested.
engine::Animation& AnimationOf(const engine::Ref<engine::GameObject>& target) {
    return *target->GetComponent<engine::Animation>();
}
}  // namespace

// A negative speed plays the state backwards.
void AnimationSpeedReverse::Start() { AnimationOf(targetObject)[stateName].setSpeed(-1.0f); }

void AnimationSpeedSetterInt::Start() { AnimationOf(targetObject)[stateName].setSpeed(static_cast<float>(speed)); }

void AnimationSpeedSetter::Start() { AnimationOf(targetObject)[stateName].setSpeed(speed); }

void AnimationCrossFadeOnStart::Start() { AnimationOf(targetObject).CrossFade(animationName); }

}  // namespace game
