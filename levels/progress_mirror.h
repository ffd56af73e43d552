#pragma once
#include "engine/core/mono_behaviour.h"
#include "levels/save_data.h"

namespace game {

// Copies the save file into the progress keys and back, when scene events ask.
class ProgressMirror : public engine::MonoBehaviour {
public:
    SaveData record;

    void LoadIntoPrefs();
    void SaveFromPrefs();
    // Kept for the scenes that wire it; the mirror never has work in flight.
    bool IsSaving() { return false; }
};

}  // namespace game
