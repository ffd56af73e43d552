/*
 * Turns scene-load calls into requests on the runtime and keeps the process-wide application
 * state: data path, language and quit flag. No scene is loaded here: a build index and a number of
 * frames go to Runtime, and scene queries read back from it. The language functions translate
 * between enumeration values, names and locale codes through two tables that share the
 * enumeration's order.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/runtime.h"

namespace engine {
namespace {
struct AppState {
    std::string persistentDataPath = ".";
    SystemLanguage language = SystemLanguage::English;
    bool quit = false;
};
// Built on the first call, so other static initialisers can already use it.
AppState& App() {
    static AppState state;
    return state;
}

// Indexed by the SystemLanguage value, 0 to 42, so a reordered or added language must change both
// tables in step with the enumeration.
constexpr std::array<const char*, 43> kLanguageNames = {
    "Afrikaans", "Arabic",     "Basque",    "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
    "Czech",     "Danish",     "Dutch",     "English",    "Estonian",   "Faroese",    "Finnish",
    "French",    "German",     "Greek",     "Hebrew",     "Hungarian",  "Icelandic",  "Indonesian",
    "Italian",   "Japanese",   "Korean",    "Latvian",    "Lithuanian", "Norwegian",  "Polish",
    "Portuguese", "Romanian",  "Russian",   "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",
    "Swedish",   "Thai",       "Turkish",   "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// ISO 639-1 codes of the locale names, in enumeration order ("" where none).
constexpr std::array<const char*, 43> kLocaleCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "",   "",   ""};
}  // namespace

// Clears only the quit request; data path and language survive.
void ResetAppState() { App().quit = false; }

void SceneManager::LoadScene(int buildIndex) { Runtime::Get().RequestLoad(buildIndex, 1); }

// The result carries just the index as given and does not follow the load's progress.
AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    Runtime::Get().RequestLoad(buildIndex, 2);
    return AsyncOperation{buildIndex};
}

Scene SceneManager::GetActiveScene() { return Runtime::Get().activeScene(); }

int SceneManager::sceneCountInBuildSettings() {
    auto* source = Runtime::Get().sceneSource();
    return source ? source->Count() : 0;
}

// A negative value becomes a huge size_t, so one comparison covers both ends of the range.
const char* SystemLanguageName(SystemLanguage language) {
    auto i = static_cast<size_t>(language);
    return i < kLanguageNames.size() ? kLanguageNames[i] : "Unknown";
}

SystemLanguage SystemLanguageFromName(const std::string& text) {
    auto lowered = [](std::string_view t) {
        std::string out;
        // The cast matters: tolower is undefined for negative char values, which bytes above 127
        // can be.
        for (char c : t) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string lower = lowered(text);
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (lower == lowered(kLanguageNames[i])) return static_cast<SystemLanguage>(i);
    // Must come before the plain "zh" test, which would take these locales too.
    if (lower.rfind("zh_tw", 0) == 0 || lower.rfind("zh_hk", 0) == 0 || lower.rfind("zh-hant", 0) == 0)
        return SystemLanguage::ChineseTraditional;
    if (lower.rfind("zh", 0) == 0) return SystemLanguage::ChineseSimplified;
    // The code table lists Norwegian only as "nb", so its other two codes are matched here.
    if (lower.rfind("nn", 0) == 0 || lower.rfind("no", 0) == 0) return SystemLanguage::Norwegian;
    // "fr_FR.UTF-8" arrives as "fr_fr.utf-8" and is cut to "fr", entry 14, French. Without a
    // separator the whole text is kept.
    std::string code = lower.substr(0, lower.find_first_of("_-.@"));
    // Languages without a code are skipped, so an empty code matches none of them.
    for (size_t i = 0; i < kLocaleCodes.size(); ++i)
        if (*kLocaleCodes[i] && code == kLocaleCodes[i]) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

void Application::LoadLevel(int buildIndex) { SceneManager::LoadScene(buildIndex); }
int Application::loadedLevel() { return SceneManager::GetActiveScene().buildIndex; }
const std::string& Application::persistentDataPath() { return App().persistentDataPath; }
void Application::setPersistentDataPath(std::string path) { App().persistentDataPath = std::move(path); }
SystemLanguage Application::systemLanguage() { return App().language; }
void Application::setSystemLanguage(SystemLanguage language) { App().language = language; }
// Only raises a flag for quitRequested; the caller carries on.
void Application::Quit() { App().quit = true; }
bool Application::quitRequested() { return App().quit; }

}  // namespace engine
