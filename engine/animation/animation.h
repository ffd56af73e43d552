#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_pose.h"
#include "engine/animation/animation_state.h"
#include "engine/core/component.h"

namespace engine {

// Which other states a Play stops (values as the original engine numbers them).
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

// The legacy animation component: named clips, each with its own playback state.
// Plays act at once; states advance in the frame's animation update by
// Time::deltaTime() times their speed, and the curves of the playing clips are
// sampled there (weighted by the states' weights) and written to the objects.
class Animation : public Behaviour {
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    Animation();
    ~Animation() override;

    // The default clip, and every clip the component can play (the default one is always among them).
    Ref<AnimationClip> clip() const { return clip_; }
    void setClip(Ref<AnimationClip> clip);
    const std::vector<Ref<AnimationClip>>& clips() const { return clips_; }
    void setClips(std::vector<Ref<AnimationClip>> clips);
    // Plays the default clip whenever the component becomes active and enabled.
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool value) { playAutomatically_ = value; }

    // A clip that is already playing goes on from where it is; false for an unknown clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in, and the others of its layer (or all) out, over fadeLength seconds.
    void CrossFade(std::string_view name, float fadeLength = kDefaultFadeLength,
                   PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();

    bool isPlaying();
    bool IsPlaying(std::string_view name);
    // An unknown name throws NullReferenceError, which the frame loop's error boundary reports.
    AnimationState& operator[](std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

private:
    friend class AnimationSystem;
    void OnWorldStateChanged() override;
    void AnimationUpdate();
    void SyncActive();
    void RebuildStates();
    AnimationState* Find(std::string_view name);
    void StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength);
    void Started(AnimationState& state);
    std::string OwnerName() const;

    Ref<AnimationClip> clip_;
    std::vector<Ref<AnimationClip>> clips_;
    bool playAutomatically_ = true;
    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationPose pose_;
    bool live_ = false;
    bool pending_ = false, listed_ = false;  // the system's bookkeeping
};

}  // namespace engine
