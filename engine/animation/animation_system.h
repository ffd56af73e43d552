#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Animator;
class Animation;

// A state entered by an Animator layer or a clip started by a legacy Animation.
struct AnimationRecord {
    std::string object;
    std::string component;  // "Animator" or "Animation"
    int layer = 0;
    std::string state;
    int frame = 0;
    double time = 0;
};

// Advances the live Animators and Animations in the frame's animation update (after
// LateUpdate). It keeps the live ones in lists: a component that may have come to life or
// left (it entered the world, was enabled or disabled, its object switched) is looked at
// again at the next frame step, or at once when its object switches; the frame walks the
// lists only. With recording on it keeps the latest states entered, for tests.
class AnimationSystem : public EngineSystem {
public:
    static constexpr size_t kRecordWindow = 4096;

    static AnimationSystem& Instance();

    // Objects that became active since the last frame catch up here, before any Start.
    void PollInput(double realTime) override;
    void Render() override;
    void OnActiveChanged(GameObject* object) override;
    void Reset() override;

    // The latest kRecordWindow states entered while recording was on (off after a fresh run).
    static const std::deque<AnimationRecord>& Records();
    static void ClearRecords();
    static void SetRecording(bool on);
    // Writes the record (when recording) and the trace event "state" (when tracing).
    void RecordState(const std::string& object, const char* component, int layer, const std::string& state);

    // Looks at the component again at the next step: it may have come to life or left.
    void Add(Animator* animator);
    void Add(Animation* animation);
    // Forgets it (destroyed).
    void Remove(Animator* animator);
    void Remove(Animation* animation);

    size_t liveCount() const { return animators_.size() + animations_.size(); }

private:
    AnimationSystem() = default;
    struct Pending {
        Animator* animator = nullptr;
        Animation* animation = nullptr;
    };
    // SyncActive for the pending ones (all, or only those of `object`), then their place in the lists.
    void LookAtPending(const GameObject* object);
    template <class T> void Place(T* component, std::vector<T*>& live);

    std::vector<Pending> pending_;
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    std::vector<Animator*> animatorPass_;
    std::vector<Animation*> animationPass_;
    std::deque<AnimationRecord> records_;
    bool recording_ = false;
};

}  // namespace engine
