/*
 * Keeps one playback state per clip name and turns the playing ones into a pose. Play, CrossFade
 * and Stop only change a state's enabled flag, weight and fade; no object moves until
 * AnimationUpdate advances the enabled states and writes their blended curves. These calls run
 * SyncActive first, so a component that has just come to life starts its default clip before the
 * request is handled. The constructor and destructor enter and remove the raw pointer in the
 * shared AnimationSystem, which must not outlive the component there.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

Animation::Animation() { AnimationSystem::Instance().Add(this); }
Animation::~Animation() { AnimationSystem::Instance().Remove(this); }
void Animation::OnWorldStateChanged() { AnimationSystem::Instance().Add(this); }

std::string Animation::OwnerName() const { return gameObject_ ? gameObject_->name() : std::string("?"); }

void Animation::setClip(Ref<AnimationClip> clip) {
    clip_ = std::move(clip);
    RebuildStates();
}

void Animation::setClips(std::vector<Ref<AnimationClip>> clips) {
    clips_ = std::move(clips);
    RebuildStates();
}

// One state per clip name; states that stay keep their playback.
void Animation::RebuildStates() {
    std::vector<std::unique_ptr<AnimationState>> next;
    auto add = [&](const Ref<AnimationClip>& clip) {
        if (!clip) return;
        for (auto& s : next)
            if (s->name() == clip->name()) return;
        for (auto& s : states_)
            if (s && s->name() == clip->name()) {
                next.push_back(std::move(s));
                return;
            }
        next.push_back(std::make_unique<AnimationState>(clip->name(), clip));
    };
    add(clip_);
    for (const auto& c : clips_) add(c);
    states_ = std::move(next);
}

AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Animation::SyncActive() {
    bool live = gameObject_ && gameObject_->inWorld() && isActiveAndEnabled();
    if (live == live_) return;
    // Set before Play, which calls SyncActive again; with the old value still in place the two
    // would call each other without end.
    live_ = live;
    if (live && playAutomatically_ && clip_) Play();
}

void Animation::Started(AnimationState& state) {
    AnimationSystem::Instance().RecordState(OwnerName(), "Animation", state.layer(), state.name());
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength) {
    for (auto& s : states_) {
        if (s.get() == &keep || !s->enabled()) continue;
        if (mode != PlayMode::StopAll && s->layer() != keep.layer()) continue;
        if (fadeLength > 0) s->FadeTo(0.0f, fadeLength, true);
        else s->Stop();
    }
}

bool Animation::Play(PlayMode mode) {
    SyncActive();
    if (!clip_) {
        Debug::LogWarning("Animation.Play: the Animation on '" + OwnerName() + "' has no default clip");
        return false;
    }
    return Play(clip_->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    SyncActive();
    AnimationState* state = Find(name);
    if (!state) {
        Debug::LogWarning("Animation.Play: the animation state '" + std::string(name) +
                          "' could not be played because the Animation on '" + OwnerName() + "' has no such clip");
        return false;
    }
    StopOthers(*state, mode, 0.0f);
    // Also cancels a running fade, so a clip that was fading out stays on at full weight instead
    // of stopping.
    state->setWeight(1.0f);
    if (!state->enabled()) {
        state->setEnabled(true);
        Started(*state);
    }
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    SyncActive();
    AnimationState* state = Find(name);
    if (!state) {
        Debug::LogWarning("Animation.CrossFade: the animation state '" + std::string(name) +
                          "' could not be played because the Animation on '" + OwnerName() + "' has no such clip");
        return;
    }
    // Written this way round so that NaN, like zero and negative lengths, becomes a plain Play.
    if (!(fadeLength > 0)) {
        Play(name, mode);
        return;
    }
    StopOthers(*state, mode, fadeLength);
    if (!state->enabled()) {
        state->setEnabled(true);
        state->setWeight(0.0f);
        Started(*state);
    }
    // The fade starts from the current weight: a new state over 0.3 s stands at about 0.33 after
    // 0.1 s, while one caught fading out at 0.4 climbs from 0.4.
    state->FadeTo(1.0f, fadeLength, false);
}

void Animation::Stop() {
    // Lets a pending automatic start happen first, so that it is stopped too and doesn't begin
    // after this call.
    SyncActive();
    for (auto& s : states_) s->Stop();
}

void Animation::Stop(std::string_view name) {
    SyncActive();
    if (AnimationState* s = Find(name)) s->Stop();
}

void Animation::Rewind() {
    // Only the time changes: a playing clip carries on from its start.
    for (auto& s : states_) s->setTime(0.0f);
}

bool Animation::isPlaying() {
    SyncActive();
    for (auto& s : states_)
        if (s->enabled()) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) {
    SyncActive();
    AnimationState* s = Find(name);
    return s && s->enabled();
}

AnimationState& Animation::operator[](std::string_view name) {
    SyncActive();
    if (AnimationState* s = Find(name)) return *s;
    // The original gives no state for an unknown name; its caller's next step is the error.
    throw NullReferenceError("Animation: no animation state '" + std::string(name) + "' on '" + OwnerName() + "'");
}

void Animation::AnimationUpdate() {
    double dt = Time::deltaTime();
    pose_.Begin();
    // All playing states share this one layer whatever their layer(), which only decides whom
    // StopOthers stops.
    pose_.BeginLayer();
    for (auto& s : states_) {
        if (!s->enabled()) continue;
        bool goesOn = s->Advance(dt);
        // A clip that runs out this frame shows its end (or, played backwards, its start).
        if (const AnimationClip* clip = s->clip().get(); clip && !clip->curves().empty())
            pose_.Add(transform(), *clip, AnimationClip::WrapTime(s->time_, clip->length(), s->wrapMode()),
                      s->weight(), OwnerName());
        // Must follow the sampling, since Stop clears time and weight. A 1 s Once clip at 0.95
        // with a 0.1 s step reaches 1.05, is sampled at 1.0, then rewinds to 0.
        if (!goesOn) s->Stop();
    }
    pose_.EndLayer(1.0f);
    pose_.Apply();
}

}  // namespace engine
