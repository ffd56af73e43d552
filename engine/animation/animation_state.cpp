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
    fadeRate_ = 0.0f;  // a weight set by hand ends any fade
    stopWhenFaded_ = false;
}

void AnimationState::Stop() {
    enabled_ = false;
    time_ = 0;
    weight_ = 0.0f;
    fadeRate_ = 0.0f;
    stopWhenFaded_ = false;
}

void AnimationState::FadeTo(float weight, float seconds, bool stopAtZero) {
    fadeTarget_ = weight;
    stopWhenFaded_ = stopAtZero;
    fadeRate_ = seconds > 0 ? 1.0f / seconds : 0.0f;
    if (fadeRate_ == 0.0f) weight_ = weight;
}

bool AnimationState::Advance(double dt) {
    time_ += dt * speed_;
    if (fadeRate_ > 0) {
        float step = static_cast<float>(fadeRate_ * dt);
        weight_ = weight_ < fadeTarget_ ? std::min(fadeTarget_, weight_ + step) : std::max(fadeTarget_, weight_ - step);
        if (weight_ == fadeTarget_) {
            fadeRate_ = 0.0f;
            if (stopWhenFaded_ && fadeTarget_ <= 0.0f) return false;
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
