/*
 * Decides which animators and legacy animations run, and updates them once per frame. Add only
 * queues a component; LookAtPending later lets it settle its live_ flag in SyncActive, and Place
 * moves it into or out of the live list to match. Render settles the queue first and then walks
 * the live lists, animators before animations. The flags pending_ and listed_ on a component
 * mirror its place in these containers, so the two must change together.
 */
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

void AnimationSystem::Add(Animator* animator) {
    // A component that is no longer alive is taken out at once, so that the queue keeps no pointer
    // to it.
    if (!animator->alive()) return Remove(animator);
    // One entry at most: Remove erases a single one, and a duplicate would stay behind as a stale
    // pointer.
    if (animator->pending_) return;
    animator->pending_ = true;
    pending_.push_back(Pending{animator, nullptr});
}

void AnimationSystem::Add(Animation* animation) {
    if (!animation->alive()) return Remove(animation);
    if (animation->pending_) return;
    animation->pending_ = true;
    pending_.push_back(Pending{nullptr, animation});
}

void AnimationSystem::Remove(Animator* animator) {
    // The flag vouches that the entry exists; erasing end() would be undefined.
    if (animator->pending_)
        pending_.erase(std::find_if(pending_.begin(), pending_.end(), [&](auto& p) { return p.animator == animator; }));
    if (animator->listed_) animators_.erase(std::find(animators_.begin(), animators_.end(), animator));
    animator->pending_ = animator->listed_ = false;
}

void AnimationSystem::Remove(Animation* animation) {
    if (animation->pending_)
        pending_.erase(
            std::find_if(pending_.begin(), pending_.end(), [&](auto& p) { return p.animation == animation; }));
    if (animation->listed_) animations_.erase(std::find(animations_.begin(), animations_.end(), animation));
    animation->pending_ = animation->listed_ = false;
}

template <class T>
void AnimationSystem::Place(T* component, std::vector<T*>& live) {
    // Compared with listed_, this makes a repeated look harmless: the list changes only when the
    // answer does.
    bool want = component->alive() && component->live_;
    if (want == component->listed_) return;
    component->listed_ = want;
    if (want) live.push_back(component);
    else live.erase(std::find(live.begin(), live.end(), component));
}

void AnimationSystem::LookAtPending(const GameObject* object) {
    // Looking may play a clip, which records and traces but calls no game code.
    for (size_t i = 0; i < pending_.size();) {
        Pending p = pending_[i];
        Component* c = p.animator ? static_cast<Component*>(p.animator) : p.animation;
        if (object && &c->gameObject() != object) {
            ++i;
            continue;
        }
        // The next entry slides into position i, so i stays put. With A, B, C queued and only B on
        // the object, B goes at i = 1 and C is looked at next.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (p.animator) {
            p.animator->pending_ = false;
            p.animator->SyncActive();
            Place(p.animator, animators_);
        } else {
            p.animation->pending_ = false;
            p.animation->SyncActive();
            Place(p.animation, animations_);
        }
    }
}

void AnimationSystem::PollInput(double) { LookAtPending(nullptr); }

void AnimationSystem::Render() {
    // Catches components queued since PollInput, so they still animate in this frame.
    LookAtPending(nullptr);
    // Copies: an animation may one day switch objects, and with them these lists.
    animatorPass_ = animators_;
    for (Animator* a : animatorPass_)
        if (a->listed_) a->AnimationUpdate();
    // Copied only after the animators ran, so an animation that one of them brought to life joins
    // this same frame.
    animationPass_ = animations_;
    for (Animation* a : animationPass_)
        if (a->listed_) a->AnimationUpdate();
}

void AnimationSystem::OnActiveChanged(GameObject* object) {
    // At once, so that a clip played automatically starts inside SetActive, as in the original.
    LookAtPending(object);
}

void AnimationSystem::Reset() {
    // The flags must fall with the lists, or a later Add would take the component for queued
    // already and ignore it.
    for (auto& p : pending_) {
        if (p.animator) p.animator->pending_ = false;
        if (p.animation) p.animation->pending_ = false;
    }
    for (Animator* a : animators_) a->listed_ = false;
    for (Animation* a : animations_) a->listed_ = false;
    pending_.clear();
    animators_.clear();
    animations_.clear();
    records_.clear();
    recording_ = false;
}

const std::deque<AnimationRecord>& AnimationSystem::Records() { return Instance().records_; }
void AnimationSystem::ClearRecords() { Instance().records_.clear(); }
void AnimationSystem::SetRecording(bool on) { Instance().recording_ = on; }

void AnimationSystem::RecordState(const std::string& object, const char* component, int layer,
                                  const std::string& state) {
    if (recording_) {
        // The oldest record makes room, so the log never exceeds kRecordWindow.
        if (records_.size() >= kRecordWindow) records_.pop_front();
        records_.push_back(AnimationRecord{object, component, layer, state, Time::frameCount(), Time::timeAsDouble()});
    }
    if (Trace::enabled())
        Trace::Event("state", {{"object", object}, {"component", component}, {"layer", layer}, {"state", state}});
}

}  // namespace engine
