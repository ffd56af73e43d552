#pragma once
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

// One clip of a legacy Animation, with its playback: an enabled state is playing.
class AnimationState {
public:
    AnimationState() = default;
    AnimationState(std::string name, Ref<AnimationClip> clip);

    const std::string& name() const { return name_; }
    Ref<AnimationClip> clip() const { return clip_; }
    float length() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float time() const { return static_cast<float>(time_); }
    void setTime(float time) { time_ = time; }
    float normalizedTime() const;
    void setNormalizedTime(float value);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    float weight() const { return weight_; }
    void setWeight(float weight);
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

private:
    friend class Animation;
    // Moves the state on by `dt` seconds of game time; false once it has run out.
    bool Advance(double dt);
    void Stop();  // and rewind, as the original engine's Stop does
    void FadeTo(float weight, float seconds, bool stopAtZero);

    std::string name_;
    Ref<AnimationClip> clip_;
    float clipLength_ = 0.0f;  // kept, in case the clip asset goes away
    float speed_ = 1.0f;
    double time_ = 0;
    bool enabled_ = false;
    float weight_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    int layer_ = 0;
    // A fade runs from fadeFrom_ to fadeTarget_ over fadeLength_ seconds; 0 while not fading.
    float fadeFrom_ = 0.0f;
    float fadeTarget_ = 0.0f;
    double fadeLength_ = 0, fadeElapsed_ = 0;
    bool stopWhenFaded_ = false;
};

}  // namespace engine
