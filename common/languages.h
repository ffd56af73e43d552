#pragma once

#include <array>

namespace game {

// Language indices: the column order of every localisation table and the values of the
// saved language. English also stands for every system language without a column.
inline constexpr int LanguageEnglish = 0;
inline constexpr int LanguageRussian = 1;
inline constexpr int LanguageSpanish = 2;
inline constexpr int LanguageItalian = 3;
inline constexpr int LanguageChinese = 4;  // simplified and traditional
inline constexpr int LanguageFrench = 5;
inline constexpr int LanguagePortuguese = 6;
inline constexpr int LanguageDutch = 7;
inline constexpr int LanguageGerman = 8;
inline constexpr int LanguageJapanese = 9;
inline constexpr int LanguageTurkish = 10;
inline constexpr int LanguageArabic = 11;  // right to left: reversed texts, own font
inline constexpr int LanguagePolish = 12;
inline constexpr int LanguageDanish = 13;
inline constexpr int LanguageKorean = 14;
inline constexpr int LanguageSwedish = 15;

inline constexpr int LanguageCount = 16;
inline constexpr int RightToLeftLanguage = LanguageArabic;

// The settings panel's language names, each written in its own language, so a player can
// find theirs whatever language is showing. Arabic is stored as the tables hand Arabic out,
// in its joined letter forms with the characters reversed ("العربية" joined, backwards), for
// text laid out left to right a code point a glyph.
inline constexpr std::array<const char*, LanguageCount> LanguageNames = {
    "English", "Русский", "Español",  "Italiano", "中文",   "Français", "Português", "Nederlands",
    "Deutsch", "日本語",  "Türkçe",   "ﺔﻴﺑﺮﻌﻟﺍ",  "Polski", "Dansk",    "한국어",    "Svenska",
};

// Short codes of the columns, as the text tables in frontend/texts/ key them.
inline constexpr std::array<const char*, LanguageCount> LanguageCodes = {
    "en", "ru", "es", "it", "zh", "fr", "pt", "nl", "de", "ja", "tr", "ar", "pl", "da", "ko", "sv",
};

// Logged by every text lookup made while no localisation table is registered.
inline constexpr const char* MissingTableMessage = "No localisation table in this scene: the text stays empty";
// Shown in place of a text the tables do not have.
inline constexpr const char* MissingTextFallback = "???";

// A text entry whose UI text's object has this name and shows quality level 2's label gets
// the compact label sizes.
inline constexpr const char* CompactLabelName = "CompactLabel";
// A text group on an object of this name sizes its long entries by their length.
inline constexpr const char* LongTextGroupName = "LongTextGroup";

// Between width and height on the settings panel's resolution label: the multiplication sign,
// which reads the same in every language (a Latin x would be a letter).
inline constexpr const char* ResolutionSeparator = " × ";
inline constexpr const char* ResolutionListStartLog = "Title menu: reading the screen's resolutions";
inline constexpr const char* ResolutionListDoneLog = "Title menu: resolutions read";

}  // namespace game
