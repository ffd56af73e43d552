/*
 * Stores a starting language once: Start schedules ChooseLanguage, which checks the first-run
 * flag, maps the system language through LanguageFor and saves the preferences.
 */
#include "frontend/first_run_language_selector.h"

#include "common/languages.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/storage/player_prefs.h"

namespace game {

using engine::PlayerPrefs;
using engine::SystemLanguage;

// Invoke takes the method as a string, so renaming ChooseLanguage means changing this string too,
// which the compiler does not check.
void FirstRunLanguageSelector::Start() { Invoke("ChooseLanguage", kChooseDelay); }

void FirstRunLanguageSelector::ChooseLanguage() {
    // A key that was never written reads as 0 and so counts as a first run; once the flag is 1, a
    // language the player picked later is not overwritten.
    if (PlayerPrefs::GetInt(PrefFirstRunDone, 0) == 0) {
        const SystemLanguage system = engine::Application::systemLanguage();
        engine::Debug::Log(engine::SystemLanguageName(system));
        PlayerPrefs::SetInt(PrefFirstRunDone, 1);
        PlayerPrefs::SetInt(PrefLanguage, LanguageFor(system));
    }
    PlayerPrefs::Save();
}

// Both Chinese variants share one column, so Simplified and Traditional give the same index.
int FirstRunLanguageSelector::LanguageFor(SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case SystemLanguage::Arabic: return LanguageArabic;
        case SystemLanguage::Danish: return LanguageDanish;
        case SystemLanguage::Dutch: return LanguageDutch;
        case SystemLanguage::French: return LanguageFrench;
        case SystemLanguage::German: return LanguageGerman;
        case SystemLanguage::Italian: return LanguageItalian;
        case SystemLanguage::Japanese: return LanguageJapanese;
        case SystemLanguage::Korean: return LanguageKorean;
        case SystemLanguage::Polish: return LanguagePolish;
        case SystemLanguage::Portuguese: return LanguagePortuguese;
        case SystemLanguage::Russian: return LanguageRussian;
        case SystemLanguage::Spanish: return LanguageSpanish;
        // Swedish has its own column; pointing it at Korean would show Swedes Korean texts.
        case SystemLanguage::Swedish: return LanguageSwedish;
        case SystemLanguage::Turkish: return LanguageTurkish;
        case SystemLanguage::ChineseSimplified: return LanguageChinese;
        case SystemLanguage::ChineseTraditional: return LanguageChinese;
        default: return LanguageEnglish;
    }
}

}  // namespace game
