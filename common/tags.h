#pragma once

#include <array>

namespace game {

// Objects that carry no tag of ours.
inline constexpr const char* UntaggedTag = "Untagged";

// What Camera.main looks for.
inline constexpr const char* MainCameraTag = "MainCamera";

// Player one; player two's controller also sets it in the editor.
inline constexpr const char* PlayerTag = "Player";
inline constexpr const char* PlayerTwoTag = "PlayerTwo";

// Colliders that set off exits, portals and breakables.
inline constexpr const char* InteractTag = "Interact";

// The one object per level that carries the HUD counter, the impact pool and
// the material fader. Player two's join fetches the counter by this same text
// used as a type name, so it must stay the counter's type name.
inline constexpr const char* MessageTargetTag = "CollectibleCounter";

// Colliders that the movement zones react to.
inline constexpr const char* SlowZoneTag = "SlowZone";
inline constexpr const char* EffectZoneTag = "EffectZone";
inline constexpr const char* SlipperyZoneTag = "SlipperyZone";

// Hazards that hit a player, and the object that sends player two back.
inline constexpr const char* HitZoneTag = "HitZone";
inline constexpr const char* PlayerTwoReturnTag = "PlayerTwoReturn";

// The engine's tag list is built from this; a tag missing here can't be set on
// an object.
inline constexpr auto AllTags = std::to_array<const char*>({
    UntaggedTag,
    MainCameraTag,
    PlayerTag,
    PlayerTwoTag,
    InteractTag,
    MessageTargetTag,
    SlowZoneTag,
    EffectZoneTag,
    SlipperyZoneTag,
    HitZoneTag,
    PlayerTwoReturnTag,
});

}  // namespace game
