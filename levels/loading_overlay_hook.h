#pragma once
#include "engine/core/mono_behaviour.h"

namespace game {

// Lets scene events show the loading overlay through the current fader.
class LoadingOverlayHook : public engine::MonoBehaviour {
public:
    void ShowLoadingScreen();
};

}  // namespace game
