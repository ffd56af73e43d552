#pragma once

namespace game {

// Message names for SendMessage. The receiver is looked up by this text, so
// each one must match the operation registered for it.

// To the character controller's own object.
inline constexpr const char* StartJump = "StartJump";
inline constexpr const char* JumpApexReached = "JumpApexReached";  // nobody answers
inline constexpr const char* JumpLanded = "JumpLanded";            // nobody answers

// To the message-target object. Spawn carries a world position (y + 2000 asks
// for no hit-stop); the two renderer notices carry a Renderer and are answered
// by MaterialFloatFader's FadeIn and FadeOut.
inline constexpr const char* Spawn = "Spawn";
inline constexpr const char* ObjectRevealed = "ObjectRevealed";
inline constexpr const char* RendererNotice = "RendererNotice";
inline constexpr const char* PauseGame = "PauseGame";
inline constexpr const char* ResumeGame = "ResumeGame";
inline constexpr const char* ResumeGameAfterMenu = "ResumeGameAfterMenu";

// To the respawn target set on the sender.
inline constexpr const char* Respawn = "Respawn";

// From the controller-connection watcher to its own object.
inline constexpr const char* ControllerStatusChanged = "ControllerStatusChanged";

}  // namespace game
