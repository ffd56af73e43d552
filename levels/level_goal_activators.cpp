/*
 * Start checks two independent sources, so either one alone switches the target on; the numbered
 * classes here supply the key.
 */
#include "levels/level_goal_activators.h"

#include "common/progress_keys.h"
#include "engine/storage/player_prefs.h"

namespace game {

void GoalActivator::Start() {
    // Neither check switches the target off: one already active stays so.
    if (Forced()) target->SetActiveRecursively(true);
    // Only exactly 1 counts; 2 does not.
    if (engine::PlayerPrefs::GetInt(Key(), 0) == 1) target->SetActiveRecursively(true);
}

std::string LevelGoalActivator1::Key() const { return PrefGoal1Done; }
std::string LevelGoalActivator2::Key() const { return PrefGoal2Done; }
std::string LevelGoalActivator3::Key() const { return PrefGoal3Done; }
std::string LevelGoalActivator5::Key() const { return PrefGoal6Done; }

}  // namespace game
