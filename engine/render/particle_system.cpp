#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace engine {

ParticleSystem::~ParticleSystem() {
    if (listed_) RenderSystem::Instance().Forget(this);
}

void ParticleSystem::OnWorldStateChanged() {
    bool listed = inActiveWorld();
    if (listed == listed_) return;
    listed_ = listed;
    RenderSystem::Instance().SetListed(this, listed);
    if (!listed) Deactivated();
}

bool ParticleSystem::AwakePending() const {
    return !awakeHandled_ && playOnAwake_ && gameObject_ && gameObject_->inWorld() &&
           gameObject_->activeInHierarchy();
}

void ParticleSystem::Play() {
    awakeHandled_ = true;
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (!playing_) {
        time_ = 0.0f;
        emitCarry_ = 0.0f;
    }
    playing_ = true;
    played_ = true;
}

void ParticleSystem::Stop() {
    awakeHandled_ = true;
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::Pause() {
    awakeHandled_ = true;
    if (playing_ || AwakePending()) {
        playing_ = false;
        paused_ = true;
    }
}

void ParticleSystem::Clear() { ages_.clear(); }

void ParticleSystem::Emit(int count) {
    // Stops at the limit, and a count of 0 or less adds nothing.
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < maxParticles_; ++i) ages_.push_back(0.0f);
}

bool ParticleSystem::isPlaying() const { return playing_ || AwakePending(); }

void ParticleSystem::Simulate(float dt) {
    if (AwakePending()) Play();
    if (paused_) return;
    for (float& a : ages_) a += dt;
    ages_.erase(std::remove_if(ages_.begin(), ages_.end(), [&](float a) { return a >= startLifetime_; }),
                ages_.end());
    if (!playing_) {
        if (played_ && ages_.empty()) {
            played_ = false;
            // Deferred to the end of the frame, so the render system's list stays as it is.
            if (stopAction_ == ParticleSystemStopAction::Destroy && gameObject_) Object::Destroy(gameObject_);
        }
        return;
    }
    float before = time_;
    time_ += dt;
    // Emission runs over the part of the step inside the duration.
    float emitting = loop_ ? dt : std::max(0.0f, std::min(time_, duration_) - before);
    emitCarry_ += emitting * emissionRate_;
    // Never more than there is room for, whatever the rate: the count stays a valid int.
    const int room = std::max(0, maxParticles_ - particleCount());
    int n = 0;
    if (!std::isfinite(emitCarry_)) {
        n = emitCarry_ > 0.0f ? room : 0;
        emitCarry_ = 0.0f;
    } else if (emitCarry_ >= 1.0f) {
        const float whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        n = whole >= static_cast<float>(room) ? room : static_cast<int>(whole);
    }
    Emit(n);
    if (loop_ && duration_ > 0.0f) {
        if (time_ >= duration_) time_ = std::fmod(time_, duration_);
    } else if (!loop_ && time_ >= duration_) {
        playing_ = false;
    }
}

const char* ParticleSystemStopActionName(ParticleSystemStopAction action) {
    return action == ParticleSystemStopAction::Destroy ? "Destroy" : "None";
}

void ParticleSystem::Deactivated() {
    // The engine stops and empties a system whose object goes inactive.
    playing_ = false;
    paused_ = false;
    ages_.clear();
    played_ = false;
    awakeHandled_ = false;  // play-on-awake plays again on the next activation
}

}  // namespace engine
