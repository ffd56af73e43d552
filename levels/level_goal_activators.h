#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

// Activators switch their target on (with all its children) once, at start, when their goal was
// reached: first when their class-wide done flag is set, then again when their key reads exactly
// 1. The flags last until the application ends; resets and wipes clear only the keys.
//   LevelGoalActivator1: flag set by triggers 1 and 5; reads PrefGoal1Done
//   LevelGoalActivator2, 3: flag set by triggers 2, 3; read PrefGoal2Done, PrefGoal3Done
//   LevelGoalActivator4: flag set by trigger 4; reads the key named in its key field
//   LevelGoalActivator5: no trigger sets its flag; reads PrefGoal6Done
//   SavedFlagActivator: its force field in place of a flag, and its own key field
class GoalActivator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;

    void Start() override;

protected:
    virtual bool Forced() const = 0;
    virtual std::string Key() const = 0;
};

// Each activator class has its own class-wide flag.
template <class Self>
class FlaggedGoalActivator : public GoalActivator {
public:
    static inline bool done = false;

protected:
    bool Forced() const override { return done; }
};

class LevelGoalActivator1 : public FlaggedGoalActivator<LevelGoalActivator1> {
protected:
    std::string Key() const override;
};

class LevelGoalActivator2 : public FlaggedGoalActivator<LevelGoalActivator2> {
protected:
    std::string Key() const override;
};

class LevelGoalActivator3 : public FlaggedGoalActivator<LevelGoalActivator3> {
protected:
    std::string Key() const override;
};

class LevelGoalActivator4 : public FlaggedGoalActivator<LevelGoalActivator4> {
public:
    std::string key;

protected:
    std::string Key() const override { return key; }
};

class LevelGoalActivator5 : public FlaggedGoalActivator<LevelGoalActivator5> {
protected:
    std::string Key() const override;
};

class SavedFlagActivator : public GoalActivator {
public:
    bool force = false;
    std::string key;

protected:
    bool Forced() const override { return force; }
    std::string Key() const override { return key; }
};

}  // namespace game
