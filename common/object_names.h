#pragma once

namespace game {

// Objects looked up by name with GameObject.Find.
inline constexpr const char* RespawnSoundName = "RespawnSound";   // its audio plays when a player is sent back
inline constexpr const char* HitOverlayName = "HitOverlay";       // full-screen flash of player one's hit
inline constexpr const char* PickupTargetName = "PickupTarget";   // where collected items fly to
inline constexpr const char* SeekFirstTargetName = "SeekFirstTarget";  // the seeker's first stop

// Put between a localised text and its extra text, and between log lines.
inline constexpr const char* JoinSeparator = " ";

// GUI skin styles.
inline constexpr const char* LabelStyleName = "label";
inline constexpr const char* ButtonStyleName = "button";

// The start prompt's default text; also the English start label of the title
// menu, so it is the word the player reads.
inline constexpr const char* PromptDefaultText = "Start";

}  // namespace game
