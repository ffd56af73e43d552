#pragma once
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

// Advances every live Animator and Animation in the frame's animation update (after
// LateUpdate), and records the states they enter for tests and the trace.
class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem& Instance();

    // Objects that became active since the last frame catch up here, before any Start.
    void PollInput(double realTime) override;
    void Render() override;
    void OnComponentDestroyed(Component* component) override;
    void OnActiveChanged(GameObject* object) override;
    void Reset() override;

    static const std::vector<AnimationRecord>& Records();
    static void ClearRecords();
    // Writes the record and the trace event "state".
    void RecordState(const std::string& object, const char* component, int layer, const std::string& state);

    void Add(Animator* animator);
    void Add(Animation* animation);
    void Remove(Component* component);

private:
    AnimationSystem() = default;
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    std::vector<AnimationRecord> records_;
};

}  // namespace engine
