/*
 * The base class decides whether an entry counts, and each numbered class decides where the goal
 * is recorded. Start makes sure the key exists, and Complete runs only after the tag and marker
 * checks have passed. The flags written here are the ones the activators read in their own Start,
 * so an activator that has already started does not react to a later goal.
 */
#include "levels/level_goal_triggers.h"

#include "common/progress_keys.h"
#include "common/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "levels/level_goal_activators.h"

namespace game {

void LevelGoalTrigger::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    // Player two's character does not complete goals.
    if (!other->gameObject().CompareTag(PlayerTag)) return;
    // In order, stopping at the first hidden one: a later marker is not even looked at.
    for (const engine::Ref<engine::GameObject>* marker : {&marker1, &marker2, &marker3})
        if (!(*marker)->GetComponent<engine::Renderer>()->enabled()) return;
    Complete();
}

void LevelGoalTrigger::CreateKey(const char* key) {
    // A stored 1 stays 1 and a missing key becomes 0, so starting the level again keeps a reached
    // goal.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0));
}

void LevelGoalTrigger1::Start() { CreateKey(PrefGoal1Done); }
void LevelGoalTrigger1::Complete() {
    LevelGoalActivator1::done = true;
    engine::PlayerPrefs::SetInt(PrefGoal1Done, 1);
}

void LevelGoalTrigger2::Start() { CreateKey(PrefGoal2Done); }
void LevelGoalTrigger2::Complete() {
    LevelGoalActivator2::done = true;
    engine::PlayerPrefs::SetInt(PrefGoal2Done, 1);
}

void LevelGoalTrigger3::Start() { CreateKey(PrefGoal3Done); }
void LevelGoalTrigger3::Complete() {
    LevelGoalActivator3::done = true;
    engine::PlayerPrefs::SetInt(PrefGoal3Done, 1);
}

void LevelGoalTrigger4::Start() { CreateKey(PrefGoal4Done); }
void LevelGoalTrigger4::Complete() {
    // Shared by all activators of this class, whatever key each one names.
    LevelGoalActivator4::done = true;
    engine::PlayerPrefs::SetInt(PrefGoal4Done, 1);
}

void LevelGoalTrigger5::Complete() { LevelGoalActivator1::done = true; }

void LevelGoalTrigger6::Start() { CreateKey(PrefGoal6Done); }
void LevelGoalTrigger6::Complete() { engine::PlayerPrefs::SetInt(PrefGoal6Done, 1); }

}  // namespace game
