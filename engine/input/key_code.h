/*
 * Defines the keys through one macro list that takes another macro as its argument and applies it
 * to each name. Here the list is expanded into the enumerators of KeyCode; the lookup table behind
 * KeyCodeName and KeyCodeFromName expands the same list into pairs of key and name. A key added to
 * the list therefore gets its enumerator and its name together.
 */
#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Every key the engine knows, listed once so that the enum and its names never drift apart.
// A key's name is its enumerator spelled exactly ("H", "UpArrow", "JoystickButton12").
#define ENGINE_KEY_CODES(KEY)                                                                    \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)   \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)   \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                  \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                  \
    KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                             \
    KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9) KEY(KeypadEnter)            \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace) KEY(Delete) KEY(Insert)           \
    KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown)                                                 \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                   \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt) \
    KEY(Comma) KEY(Period) KEY(Slash) KEY(Backslash) KEY(Semicolon) KEY(Quote) KEY(BackQuote)    \
    KEY(Minus) KEY(Equals) KEY(LeftBracket) KEY(RightBracket)                                    \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6)                                              \
    KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)                                           \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2)                                                          \
    KEY(JoystickButton0) KEY(JoystickButton1) KEY(JoystickButton2) KEY(JoystickButton3)          \
    KEY(JoystickButton4) KEY(JoystickButton5) KEY(JoystickButton6) KEY(JoystickButton7)          \
    KEY(JoystickButton8) KEY(JoystickButton9) KEY(JoystickButton10) KEY(JoystickButton11)        \
    KEY(JoystickButton12) KEY(JoystickButton13) KEY(JoystickButton14) KEY(JoystickButton15)      \
    KEY(JoystickButton16) KEY(JoystickButton17) KEY(JoystickButton18) KEY(JoystickButton19)

#define ENGINE_KEY_CODE_ENUMERATOR(name) name,
// No enumerator has a value of its own, so they count from 0 in list order: A is 0, Z is 25 and
// Alpha0 is 26. KeyCodeName uses that value as its table index, so an explicit value here would
// break the lookup. A key inserted in the middle shifts the number of every key after it.
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_CODE_ENUMERATOR) };
#undef ENGINE_KEY_CODE_ENUMERATOR

// Empty for a value outside the list. The view points at a string literal, so it stays valid for
// the whole run.
std::string_view KeyCodeName(KeyCode key);
// Exact, case-sensitive: the names that input scripts and the bindings file use.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
