#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

namespace engine {

AnimationSystem& AnimationSystem::Instance() {
    // Never destroyed: components may be released during static destruction.
    static auto* system = new AnimationSystem();
    return *system;
}

void AnimationSystem::Add(Animator* animator) { animators_.push_back(animator); }
void AnimationSystem::Add(Animation* animation) { animations_.push_back(animation); }

void AnimationSystem::Remove(Component* component) {
    auto drop = [component](auto& list) {
        auto it = std::find(list.begin(), list.end(), component);
        if (it != list.end()) list.erase(it);
    };
    drop(animators_);
    drop(animations_);
}

void AnimationSystem::PollInput(double) {
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->SyncActive();
    for (size_t i = 0; i < animations_.size(); ++i) animations_[i]->SyncActive();
}

void AnimationSystem::Render() {
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        a->SyncActive();
        if (a->live_) a->AnimationUpdate();
    }
    for (size_t i = 0; i < animations_.size(); ++i) {
        Animation* a = animations_[i];
        a->SyncActive();
        if (a->live_) a->AnimationUpdate();
    }
}

void AnimationSystem::OnComponentDestroyed(Component* component) {
    if (dynamic_cast<Animator*>(component) || dynamic_cast<Animation*>(component)) Remove(component);
}

void AnimationSystem::OnActiveChanged(GameObject* object) {
    // At once, so that a clip played automatically starts inside SetActive, as in the original.
    for (auto& c : object->components()) {
        if (auto* a = dynamic_cast<Animator*>(c.get())) a->SyncActive();
        else if (auto* a = dynamic_cast<Animation*>(c.get())) a->SyncActive();
    }
}

void AnimationSystem::Reset() { records_.clear(); }

const std::vector<AnimationRecord>& AnimationSystem::Records() { return Instance().records_; }
void AnimationSystem::ClearRecords() { Instance().records_.clear(); }

void AnimationSystem::RecordState(const std::string& object, const char* component, int layer,
                                  const std::string& state) {
    records_.push_back(AnimationRecord{object, component, layer, state, Time::frameCount(), Time::timeAsDouble()});
    Trace::Event("state", {{"object", object}, {"component", component}, {"layer", layer}, {"state", state}});
}

}  // namespace engine
