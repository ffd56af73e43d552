#pragma once

// Throw, Jump and Run also name animation states and clips; they live with the
// input actions because one text serves both.
#include "common/input_names.h"

namespace game {

// Float parameters of the player characters' Animators.
inline constexpr const char* AnimJumpSpeed = "JumpSpeed";
inline constexpr const char* AnimIdleSpeed = "IdleSpeed";
inline constexpr const char* AnimWalkSpeed = "WalkSpeed";
inline constexpr const char* AnimRunSpeed = "RunSpeed";
inline constexpr const char* AnimThrowSpeed = "ThrowSpeed";

// Legacy clip of the simple projectile shooter.
inline constexpr const char* ShootClip = "Shoot";
// Animator state of player one's hit, played on layer 2.
inline constexpr const char* HitStateName = "Hit";
// Legacy clip of player two's hit.
inline constexpr const char* PlayerTwoHitClip = "PlayerTwoHit";

// The pause menu's closing animation, played on the menu's Animator by the animated resume.
inline constexpr const char* PauseMenuCloseState = "PauseMenuClose";

// The collectible HUD counter's Animators: a bool that is true while the total stands still,
// the state played at each change, and the pulse that player two's join sets off.
inline constexpr const char* CounterIdleParameter = "CounterIdle";
inline constexpr const char* CounterChangeState = "CounterChange";
inline constexpr const char* CounterPulseTrigger = "CounterPulse";

}  // namespace game
