/*
 * Checks that the utf8 functions work on code points rather than bytes, and that they cope with
 * malformed input. Valid text is put through case mapping, reversal, iteration and length counts.
 * Broken byte sequences must come out as replacement characters from every function tried on them,
 * so the results are valid again. The functions take text and return new text, apart from Append,
 * which extends the caller's string.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CaseRow {
    const char* what;
    const char* text;
    const char* upper;
    const char* lower;
};

// One word of each kind of script the game's languages use.
const CaseRow kCases[] = {
    {"Russian", "Привет, мир", "ПРИВЕТ, МИР", "привет, мир"},
    {"Greek with final sigma and tonos", "Καλημέρα κόσμος", "ΚΑΛΗΜΈΡΑ ΚΌΣΜΟΣ", "καλημέρα κόσμος"},
    {"Latin with diacritics", "Ça façon, élève, Ærø, Łódź", "ÇA FAÇON, ÉLÈVE, ÆRØ, ŁÓDŹ", "ça façon, élève, ærø, łódź"},
    {"German sharp s stays", "Straße", "STRAßE", "straße"},
    {"Turkish dotted capital", "İstanbul", "İSTANBUL", "istanbul"},
    {"Japanese", "はじめる スタート", "はじめる スタート", "はじめる スタート"},
    {"Chinese", "开始游戏", "开始游戏", "开始游戏"},
    {"Korean", "게임 시작", "게임 시작", "게임 시작"},
    {"Arabic", "ابدأ اللعبة", "ابدأ اللعبة", "ابدأ اللعبة"},
    {"ASCII with digits", "Level 3: Go!", "LEVEL 3: GO!", "level 3: go!"},
};

TEST(Utf8Case, EachScriptMapsOrPassesThrough) {
    for (const CaseRow& row : kCases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(utf8::ToUpper(row.text), row.upper);
        EXPECT_EQ(utf8::ToLower(row.text), row.lower);
    }
}

TEST(Utf8Reverse, ReversesCodePointsNotBytes) {
    EXPECT_EQ(utf8::Reverse("Привет"), "тевирП");
    EXPECT_EQ(utf8::Reverse("Ελλάδα"), "αδάλλΕ");
    EXPECT_EQ(utf8::Reverse("abc"), "cba");
    EXPECT_EQ(utf8::Reverse("ابدأ"), "أدبا");
    EXPECT_EQ(utf8::Reverse(""), "");
    // Outside the basic plane a character is one code point and stays whole.
    EXPECT_EQ(utf8::Reverse("a\U0001F600b"), "b\U0001F600a");
    // Lines come back in reverse order too: there is no other right-to-left processing.
    EXPECT_EQ(utf8::Reverse("ab\ncd"), "dc\nba");
    // Twice is the identity for valid text.
    EXPECT_EQ(utf8::Reverse(utf8::Reverse("Καλημέρα κόσμε")), "Καλημέρα κόσμε");
}

TEST(Utf8CodePoints, IterationAndLengths) {
    std::vector<char32_t> expected = {U'a', U'é', U'Ж', U'中', U'\U0001F600'};
    EXPECT_EQ(utf8::CodePoints("aéЖ中\U0001F600"), expected);
    EXPECT_EQ(utf8::FromCodePoints(expected), "aéЖ中\U0001F600");
    EXPECT_EQ(utf8::Length("aéЖ中\U0001F600"), 5u);
    // The last character lies outside the basic plane and needs a surrogate pair, so five code
    // points make six UTF-16 units.
    EXPECT_EQ(utf8::Utf16Length("aéЖ中\U0001F600"), 6u);
    std::u32string walked;
    utf8::ForEach("Жa", [&](char32_t c) { walked += c; });
    EXPECT_EQ(walked, U"Жa");
}

// Invalid bytes read as U+FFFD, one per byte, and never stop the walk.
TEST(Utf8Invalid, BadBytesBecomeReplacementCharacters) {
    const std::string rep = "\xEF\xBF\xBD";
    struct Row {
        const char* what;
        // The letters z and y after the escapes are not hex digits. A letter from a to f there
        // would be read as part of the escape and change the bytes.
        std::string bytes;
        std::string sanitized;
    } rows[] = {
        {"stray continuation byte", "a\x80z", "a" + rep + "z"},
        {"truncated two-byte sequence at the end", "ab\xD0", "ab" + rep},
        {"truncated three-byte sequence before ASCII", "\xE4\xB8z", rep + rep + "z"},
        {"overlong slash", "\xC0\xAF", rep + rep},
        {"encoded surrogate", "\xED\xA0\x80", rep + rep + rep},
        {"above U+10FFFF", "\xF4\x90\x80\x80", rep + rep + rep + rep},
        {"byte 0xFF", "x\xFFy", "x" + rep + "y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(utf8::IsValid(row.bytes));
        EXPECT_EQ(utf8::Sanitize(row.bytes), row.sanitized);
        // Reversal and case mapping repair bad bytes as they go, so callers need not sanitize
        // first.
        EXPECT_TRUE(utf8::IsValid(utf8::Reverse(row.bytes)));
        EXPECT_TRUE(utf8::IsValid(utf8::ToUpper(row.bytes)));
        // Each bad byte counts as one character: E4 B8 followed by z has length 3 both before and
        // after sanitizing.
        EXPECT_EQ(utf8::Length(row.bytes), utf8::Length(row.sanitized));
    }
    EXPECT_EQ(utf8::ToUpper("ж\x80"), "Ж" + rep);
    // A replacement character already in the text is valid, so looking for one in the output
    // cannot tell whether the input was broken.
    EXPECT_TRUE(utf8::IsValid("already " + rep + " replaced"));
    // A NUL inside the text is a character like any other.
    EXPECT_EQ(utf8::Reverse(std::string("a\0b", 3)), std::string("b\0a", 3));
}

// 0xD800 is a surrogate and 0x110000 is one past the last code point. Each adds one replacement
// character, and appending carries on after them.
TEST(Utf8Append, UnencodableCodePointsBecomeReplacement) {
    std::string out;
    utf8::Append(out, 0xD800);
    utf8::Append(out, 0x110000);
    utf8::Append(out, U'Ω');
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBDΩ");
}

}  // namespace
