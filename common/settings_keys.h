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

// What each key reads as while it is absent. The resolution reads as "none" while the
// settings load, so that a first start looks for the current mode, and as the first mode
// everywhere else.
inline constexpr int PrefResolutionIndexAtLoad = -1;
inline constexpr int PrefResolutionIndexDefault = 0;
inline constexpr int PrefThreeWayOptionDefault = 0;
inline constexpr int PrefQualityLevelDefault = 5;
inline constexpr int PrefVSyncDefault = 1;
inline constexpr int PrefAntialiasingDefault = 1;
inline constexpr int PrefTextTriggerDefault = 1;

}  // namespace game
