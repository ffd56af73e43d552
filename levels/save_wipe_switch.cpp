/*
 * With wipe left at its default of false, Start touches nothing in the store.
 */
#include "levels/save_wipe_switch.h"

#include "engine/storage/player_prefs.h"

namespace game {

void SaveWipeSwitch::Start() {
    if (wipe) engine::PlayerPrefs::DeleteAll();
}

}  // namespace game
