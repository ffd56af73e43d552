#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationState::AnimationState(std::string name, Ref<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    if (clip_) {
        clipLength_ = clip_->length();
        wrapMode_ = clip_->wrapMode();
    }
}

float AnimationState::length() const { return clip_ ? clip_->length() : clipLength_; }

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? static_cast<float>(time_ / len) : 0.0f;
}

void AnimationState::setNormalizedTime(float value) { time_ = static_cast<double>(value) * length(); }

void AnimationState::setWeight(float weight) {
    weight_ = weight;
    fadeLength_ = 0;  // a weight set by hand ends any fade
    stopWhenFaded_ = false;
}

void AnimationState::Stop() {
    enabled_ = false;
    time_ = 0;
    weight_ = 0.0f;
    fadeLength_ = 0;
    stopWhenFaded_ = false;
}

void AnimationState::FadeTo(float weight, float seconds, bool stopAtZero) {
    fadeFrom_ = weight_;
    fadeTarget_ = weight;
    fadeLength_ = seconds > 0 ? seconds : 0;
    fadeElapsed_ = 0;
    stopWhenFaded_ = stopAtZero;
    if (fadeLength_ == 0) weight_ = weight;
}

bool AnimationState::Advance(double dt) {
    time_ += dt * speed_;
    if (fadeLength_ > 0) {
        fadeElapsed_ += dt;
        // Frame steps are floats: a fade this close to its end is done.
        if (fadeElapsed_ + 1e-6 >= fadeLength_) {
            weight_ = fadeTarget_;
            fadeLength_ = 0;
            if (stopWhenFaded_ && fadeTarget_ <= 0.0f) return false;
        } else {
            weight_ = fadeFrom_ + (fadeTarget_ - fadeFrom_) * static_cast<float>(fadeElapsed_ / fadeLength_);
        }
    }
    switch (wrapMode_) {
        case WrapMode::Loop:
        case WrapMode::PingPong:
        case WrapMode::ClampForever:
            return true;  // time keeps growing; the clip never runs out
        default:
            // Once and Default: done at the end (or, played backwards, at the start).
            return speed_ >= 0 ? time_ < length() : time_ > 0;
    }
}

}  // namespace engine
