#pragma once

#include <array>

namespace game {

// Objects looked up by name with GameObject.Find.
inline constexpr const char* RespawnSoundName = "RespawnSound";   // its audio plays when a player is sent back
inline constexpr const char* HitOverlayName = "HitOverlay";       // full-screen flash of player one's hit
inline constexpr const char* PauseSoundName = "PauseSound";       // plays on a pause press
inline constexpr const char* ResumeSoundName = "ResumeSound";     // plays on an immediate resume
inline constexpr const char* PickupTargetName = "PickupTarget";   // where collected items fly to
inline constexpr const char* SeekFirstTargetName = "SeekFirstTarget";  // the seeker's first stop

// The seven pickup sounds, looked up at every pickup; one of them plays.
inline constexpr const char* PickupSound1Name = "PickupSound1";
inline constexpr const char* PickupSound2Name = "PickupSound2";
inline constexpr const char* PickupSound3Name = "PickupSound3";
inline constexpr const char* PickupSound4Name = "PickupSound4";
inline constexpr const char* PickupSound5Name = "PickupSound5";
inline constexpr const char* PickupSound6Name = "PickupSound6";
inline constexpr const char* PickupSound7Name = "PickupSound7";
inline constexpr std::array<const char*, 7> PickupSoundNames = {
    PickupSound1Name, PickupSound2Name, PickupSound3Name, PickupSound4Name,
    PickupSound5Name, PickupSound6Name, PickupSound7Name,
};

// Components reached by their registered type name.
// The collected item's idle animation, removed when it is picked up.
inline constexpr const char* PickupRemovedComponentName = "Animator";
// The follow camera lives with the players; the respawn trigger pauses it by this name.
inline constexpr const char* FollowCameraComponentName = "FollowCamera";

// Put between a localised text and its extra text, and between log lines.
inline constexpr const char* JoinSeparator = " ";

// GUI skin styles.
inline constexpr const char* LabelStyleName = "label";
inline constexpr const char* ButtonStyleName = "button";

// The start prompt's default text; also the English start label of the title
// menu, so it is the word the player reads.
inline constexpr const char* PromptDefaultText = "Start";

}  // namespace game
