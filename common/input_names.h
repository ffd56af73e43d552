#pragma once

namespace game {

// Input kit players: player one (who also drives the menus) and player two.
inline constexpr int PlayerOneInputId = 0;
inline constexpr int PlayerTwoInputId = 1;

// Input kit actions. Jump, Run, Throw and Pause double as the words shown on
// the controls screen, so they are written as the player reads them.
inline constexpr const char* MoveHorizontal = "MoveHorizontal";
inline constexpr const char* MoveVertical = "MoveVertical";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Run = "Run";
inline constexpr const char* Throw = "Throw";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* Confirm = "Confirm";
inline constexpr const char* CameraSnap = "CameraSnap";
inline constexpr const char* CameraZoom = "CameraZoom";
// Must be the cancel action that the input kit's UI input module listens to.
inline constexpr const char* MenuCancel = "UICancel";

// Names of the input kit's keyboard and mouse controllers, compared with the
// last active controller's name.
inline constexpr const char* KeyboardControllerName = "Keyboard";
inline constexpr const char* MouseControllerName = "Mouse";

// Buttons of the engine's own input manager, for the few components that
// bypass the input kit. Jump and MoveVertical above are also bound there under
// the same names.
inline constexpr const char* PrimaryFireButton = "Fire1";
inline constexpr const char* SecondaryFireButton = "Fire2";
inline constexpr const char* SimpleShooterButton = "Fire3";
inline constexpr const char* SkipButtonA = "SkipA";
inline constexpr const char* SkipButtonB = "SkipB";
inline constexpr const char* MenuSubmitButton = "Submit";
inline constexpr const char* MenuCancelButton = "Cancel";

}  // namespace game
