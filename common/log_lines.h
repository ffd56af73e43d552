#pragma once

namespace game {

// Lines the game writes to the log where a player's progress shows.

// The HUD counter's milestones, each written once per counter.
inline constexpr const char* MilestoneLog500 = "Collectibles: 500 reached";
inline constexpr const char* MilestoneLog1000 = "Collectibles: 1000 reached";
inline constexpr const char* MilestoneLog3000 = "Collectibles: 3000 reached";

// Written when player one leaves a fall volume; nothing else happens then.
inline constexpr const char* FallVolumeLeftLog = "Fall respawn: player left the fall volume";

// Followed directly by the progress gate trigger's target name.
inline constexpr const char* GateTriggerLogPrefix = "Progress gate passed: ";

}  // namespace game
