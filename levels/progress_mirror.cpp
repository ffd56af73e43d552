#include "levels/progress_mirror.h"

#include "engine/storage/player_prefs.h"
#include "levels/save_system.h"

namespace game {

void ProgressMirror::LoadIntoPrefs() {
    auto loaded = SaveSystem::Load();
    if (!loaded) return;
    record = *loaded;
    // Not forced to storage: the store saves itself at exit.
    for (size_t i = 0; i < ProgressKeys.size(); ++i) engine::PlayerPrefs::SetInt(ProgressKeys[i], record.values[i]);
}

void ProgressMirror::SaveFromPrefs() {
    // The store first: a crash after this leaves it holding at least what the save file holds,
    // so the next save from it cannot write older progress over the file.
    engine::PlayerPrefs::Save();
    for (size_t i = 0; i < ProgressKeys.size(); ++i) record.values[i] = engine::PlayerPrefs::GetInt(ProgressKeys[i], 0);
    SaveSystem::Save(record);
}

}  // namespace game
