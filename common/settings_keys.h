#pragma once

namespace game {

// Settings, one PlayerPrefs integer each. Resolution, Quality and Language are
// also the English captions on the settings panel, so they read as such.
inline constexpr const char* PrefLanguage = "Language";
inline constexpr const char* PrefFirstRunDone = "FirstRunDone";
inline constexpr const char* PrefResolutionIndex = "Resolution";
inline constexpr const char* PrefThreeWayOption = "ThreeWayOption";
inline constexpr const char* PrefQualityLevel = "Quality";
inline constexpr const char* PrefVSync = "VSync";
inline constexpr const char* PrefAntialiasing = "Antialiasing";
// Localised texts refresh when this changes; nothing in the game writes it.
inline constexpr const char* PrefTextTrigger = "TextTrigger";

}  // namespace game
