#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace engine {
class Collider;
}

namespace game {

// Goal triggers: player one walking in while the renderers of all three markers are enabled
// reaches the goal, which each trigger records in its own places (a class-wide done flag of an
// activator, a progress key, or both). Every such entry records again. The numbered triggers
// differ only in those places:
//   1 to 4: create PrefGoalNDone at start; set LevelGoalActivatorN's flag and PrefGoalNDone
//   5:      no start step; sets LevelGoalActivator1's flag only
//   6:      creates PrefGoal6Done at start; sets PrefGoal6Done only
class LevelGoalTrigger : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> marker1;
    engine::Ref<engine::GameObject> marker2;
    engine::Ref<engine::GameObject> marker3;

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

protected:
    virtual void Complete() = 0;
    // Writes the key's value back, so that it exists from then on.
    static void CreateKey(const char* key);
};

class LevelGoalTrigger1 : public LevelGoalTrigger {
public:
    void Start() override;

protected:
    void Complete() override;
};

class LevelGoalTrigger2 : public LevelGoalTrigger {
public:
    void Start() override;

protected:
    void Complete() override;
};

class LevelGoalTrigger3 : public LevelGoalTrigger {
public:
    void Start() override;

protected:
    void Complete() override;
};

class LevelGoalTrigger4 : public LevelGoalTrigger {
public:
    void Start() override;

protected:
    void Complete() override;
};

// Records its goal in memory only: after a restart nothing remembers it.
class LevelGoalTrigger5 : public LevelGoalTrigger {
protected:
    void Complete() override;
};

// Records its goal in the store only; LevelGoalActivator5 reads it.
class LevelGoalTrigger6 : public LevelGoalTrigger {
public:
    void Start() override;

protected:
    void Complete() override;
};

}  // namespace game
