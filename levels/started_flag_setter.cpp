/*
 * Writes 1 on each Start, the value that StartPrompt checks for.
 */
#include "levels/started_flag_setter.h"

#include "common/progress_keys.h"
#include "engine/storage/player_prefs.h"

namespace game {

void StartedFlagSetter::Start() { engine::PlayerPrefs::SetInt(PrefGameStarted, 1); }

}  // namespace game
