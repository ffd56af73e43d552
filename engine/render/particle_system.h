#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// What a system does once it has played: stopped and its last particle gone.
enum class ParticleSystemStopAction { None, Destroy };

// Headless particles: only how many live, and whether the system is playing. A
// system plays from Play until its duration has passed, or for ever when looping;
// particles emitted meanwhile live out their lifetime.
class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;
    // The most particles a scene file may ask one system for.
    static constexpr int kMostParticles = 1000000;

    void Play();
    // Stops emitting; live particles stay until their lifetime ends.
    void Stop();
    void Pause();
    void Clear();
    void Emit(int count);
    // Playing, or about to be: a play-on-awake system counts as playing from the
    // moment its object is active in the world.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !isPlaying() && !paused_; }
    bool isEmitting() const { return isPlaying(); }
    bool IsAlive() const { return isPlaying() || particleCount() > 0; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds each live particle has lived, for the back end that draws them.
    const std::vector<float>& ages() const { return ages_; }
    // Seconds of game time since Play.
    float time() const { return time_; }

    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool v) { playOnAwake_ = v; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds) { startLifetime_ = seconds; }
    float emissionRate() const { return emissionRate_; }  // per second while playing
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int n) { maxParticles_ = n; }
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    float startSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float s) { startSpeed_ = s; }
    // Destroy removes the system's object: a one-shot effect cloned into the world cleans up.
    ParticleSystemStopAction stopAction() const { return stopAction_; }
    void setStopAction(ParticleSystemStopAction a) { stopAction_ = a; }

    // --- the render system's step ---
    void Simulate(float deltaTime);

private:
    // In the render system's list while on an active object in the world.
    void OnWorldStateChanged() override;
    // The object went inactive (or the system away).
    void Deactivated();
    bool AwakePending() const;

    bool playing_ = false;
    bool paused_ = false;
    bool played_ = false;  // played since the stop action last ran
    bool awakeHandled_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<float> ages_;
    bool listed_ = false;

    bool playOnAwake_ = true;
    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 5.0f;
    float emissionRate_ = 10.0f;
    int maxParticles_ = 1000;
    Color startColor_ = Color::white();
    float startSize_ = 1.0f;
    float startSpeed_ = 5.0f;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;
};

const char* ParticleSystemStopActionName(ParticleSystemStopAction action);

}  // namespace engine
