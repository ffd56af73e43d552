/*
 * Passes a scene event on to whichever ScreenFader is current at the call.
 */
#include "levels/loading_overlay_hook.h"

#include "levels/screen_fader.h"

namespace game {

void LoadingOverlayHook::ShowLoadingScreen() { ScreenFader::instance->ShowLoading(); }

}  // namespace game
