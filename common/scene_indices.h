#pragma once

namespace game {

// Build indices; scenes are addressed only by these.
inline constexpr int SceneBoot = 0;        // first scene; loads the title after a delay
inline constexpr int SceneTitle = 1;       // title menu
inline constexpr int SceneNewGame = 2;     // where the title menu's start leads by default
inline constexpr int SceneLevel3 = 3;
inline constexpr int SceneHub = 4;         // where a continued game starts and the back action leads
inline constexpr int SceneLevel5 = 5;
inline constexpr int SceneLevel6 = 6;
inline constexpr int SceneLevel7 = 7;
inline constexpr int SceneLevel8 = 8;
inline constexpr int SceneLevel9 = 9;
inline constexpr int SceneInterlude = 10;  // not a level: no counter, no second-player arrow
inline constexpr int SceneAfterIntro = 11; // loaded when the intro ends
inline constexpr int SceneLevel12 = 12;
inline constexpr int SceneLevel13 = 13;
inline constexpr int SceneLevel14 = 14;    // shares scene 13's counter

inline constexpr int SceneCount = 15;

}  // namespace game
