#pragma once
#include <array>

namespace game {

// Texts of the front end's prompts, overlays, menus and effects.

// Logged when an image's hit test cannot read its sprite's pixels.
inline constexpr const char* AlphaHitTestErrorMessage =
    "Alpha hit test: the image needs a sprite with a readable texture; every point hits";

// The legacy clip the title screen's first animated object plays at the end of the attract.
inline constexpr const char* AttractClipName = "AttractEnd";

// The menu framework: refused first provider, toggle prefixes.
inline constexpr const char* MissingProviderMessage = "ImguiMenuController: the first provider draws no menu";
inline constexpr const char* ToggleOnPrefix = "[x] ";
inline constexpr const char* ToggleOffPrefix = "[ ] ";

// The overlays.
inline constexpr const char* ScreenPanelDefaultText = "";
inline constexpr const char* FpsLabelPrefix = "FPS ";
inline constexpr const char* HudFpsTitle = "FPS";
inline constexpr const char* HudFpsFormat = "%.1f";  // printf-style, one number
inline constexpr const char* FrameCounterTitle = "Frame";
inline constexpr const char* LogConsoleTitle = "Log";
// Unity-style rich-text line breaks in log messages become plain separators.
inline constexpr const char* LogStripText = "<br>";
inline constexpr const char* LogLinePrefix = "[console] ";
inline constexpr const char* SpinShaderProperty = "_Spin";

// The flipbook and its test panel.
inline constexpr const char* FlipbookTargetName = "FlipbookTarget";
inline constexpr const char* FlipbookFpsLabel = "FPS: ";
inline constexpr const char* FlipbookTilingXLabel = "Tiling X: ";
inline constexpr const char* FlipbookTilingYLabel = "Tiling Y: ";
inline constexpr const char* FlipbookScrollXLabel = "Scroll X: ";
inline constexpr const char* FlipbookScrollYLabel = "Scroll Y: ";
// The sky shader reads its turn from this float.
inline constexpr const char* SkyboxRotationProperty = "_Rotation";

// Achievement keys, mapped to console trophies 1 to 11 in this order.
inline constexpr const char* AchievementKey1 = "FirstSteps";
inline constexpr const char* AchievementKey2 = "FirstCollectible";
inline constexpr const char* AchievementKey3 = "Collector500";
inline constexpr const char* AchievementKey4 = "Collector1000";
inline constexpr const char* AchievementKey5 = "Collector3000";
inline constexpr const char* AchievementKey6 = "GateOpened";
inline constexpr const char* AchievementKey7 = "ItemSetOne";
inline constexpr const char* AchievementKey8 = "ItemSetTwo";
inline constexpr const char* AchievementKey9 = "ItemSetThree";
inline constexpr const char* AchievementKey10 = "SecondPlayer";
inline constexpr const char* AchievementKey11 = "AllLevels";
inline constexpr std::array<const char*, 11> AchievementKeys = {
    AchievementKey1, AchievementKey2, AchievementKey3, AchievementKey4,  AchievementKey5,  AchievementKey6,
    AchievementKey7, AchievementKey8, AchievementKey9, AchievementKey10, AchievementKey11,
};
// The console toolkit's age restrictions: age 10 here, 15 there.
inline constexpr const char* AgeRestrictionCountryA = "us";
inline constexpr const char* AgeRestrictionCountryB = "de";

}  // namespace game
