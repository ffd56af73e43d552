/*
 * Turns one JSON text table into the source of a C++ array definition, and refuses with an
 * EmbedFailure whatever departs from the expected shape. EmbedTable drives the work: it parses the
 * document, checks its head and row count, then sends the cells of each row through Cell in
 * language order, the Arabic ones by way of JoinArabic. The checks run in a fixed order because
 * each makes the next access to the JSON valid. The result grows in a local string, so a refusal
 * hands back nothing partial.
 */
#include "frontend/texts/text_table_embedder.h"

#include <fribidi.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/languages.h"

namespace game::texts {
namespace {

using nlohmann::json;

// "@Name" cells: the constant's text is taken from common/ at compile time.
const std::map<std::string, std::string> kConstants = {
    {"PromptDefaultText", "game::PromptDefaultText"},
    {"PrefResolutionIndex", "game::PrefResolutionIndex"},
    {"PrefQualityLevel", "game::PrefQualityLevel"},
    {"PrefLanguage", "game::PrefLanguage"},
    {"Jump", "game::Jump"},
    {"Run", "game::Run"},
    {"Throw", "game::Throw"},
    {"Pause", "game::Pause"},
};

// Cells become raw literals, so a"b is written R"txt(a"b)txt" and quotes, backslashes and line
// breaks need no escaping.
constexpr const char* kDelimiter = "txt";

// Marked noreturn so that Parse can end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& file, const std::string& message) {
    throw EmbedFailure{file + ": " + message};
}

json Parse(const std::string& path, std::string_view text) {
    // The tables are three levels deep; anything deeper is not a table.
    auto depthCap = [&](int depth, json::parse_event_t, json&) {
        // The document's own object is depth 0 and a cell's text is reported at depth 3, so a
        // little slack remains before the refusal. EmbedFailure is no json::exception, so it
        // passes the catch below with its message intact.
        if (depth > 4) Fail(path, "nested deeper than a text table");
        return true;
    };
    try {
        return json::parse(text, depthCap);
    } catch (const json::exception& e) {
        Fail(path, std::string("not valid JSON (UTF-8): ") + e.what());
    }
}

// One cell as a C++ expression: a raw string literal, or the constant it names.
std::string Cell(const std::string& path, const std::string& where, const json& value, bool joined) {
    // Checked before get, whose own type error would leave here as a json exception instead of an
    // EmbedFailure.
    if (!value.is_string()) Fail(path, where + ": expected a text");
    const std::string text = value.get<std::string>();
    if (text.empty()) Fail(path, where + ": empty text");
    // "@Jump" comes out as game::Jump without quotes. Since an unknown name is refused, no literal
    // text can start with '@'.
    if (text[0] == '@') {
        auto it = kConstants.find(text.substr(1));
        if (it == kConstants.end()) Fail(path, where + ": '" + text + "' names no shared constant");
        return it->second;
    }
    // The array holds const char pointers, so a reader would take the text to end at the first
    // NUL.
    if (text.find('\0') != std::string::npos) Fail(path, where + ": holds a NUL character");
    const std::string stored = joined ? JoinArabic(text) : text;
    // Searched in the joined form, since that is what goes between the delimiters; the sequence
    // )txt" inside it would close the literal early.
    if (stored.find(std::string(")") + kDelimiter + "\"") != std::string::npos)
        Fail(path, where + ": holds the literal delimiter");
    return std::string("R\"") + kDelimiter + "(" + stored + ")" + kDelimiter + "\"";
}

}  // namespace

std::string JoinArabic(std::string_view text) {
    if (text.empty()) return std::string(text);
    // A UTF-8 code point takes at least one byte, so the byte count bounds the letters.
    std::vector<FriBidiChar> letters(text.size() + 1);
    // Returns the number of code points, which sizes the per-letter arrays below; text that
    // decodes to none is returned unchanged.
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), letters.data());
    if (length <= 0) return std::string(text);
    const auto n = static_cast<size_t>(length);
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiArabicProp> joining(n);
    fribidi_get_bidi_types(letters.data(), length, types.data());
    fribidi_get_bracket_types(letters.data(), length, types.data(), brackets.data());
    // Passed by pointer because fribidi can write back the direction it resolved.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        return std::string(text);
    // Joining types come first, fribidi_join_arabic then refines them in place from each letter's
    // neighbours, and shaping reads the result to replace the letters. The levels serve only this;
    // nothing here reorders the text.
    fribidi_get_joining_types(letters.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), letters.data());
    // A ligature takes its first letter's place and leaves a fill in the second's.
    std::vector<FriBidiChar> kept;
    kept.reserve(n);
    // Lam followed by alef becomes one ligature and one fill, so two letters keep one entry.
    for (size_t i = 0; i < n; ++i)
        if (letters[i] != FRIBIDI_CHAR_FILL) kept.push_back(letters[i]);
    // UTF-8 takes at most four bytes a code point, and one more leaves room for a terminator:
    // three letters reserve 13 bytes. The resize below cuts the unused tail.
    std::string out(kept.size() * 4 + 1, '\0');
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, kept.data(), static_cast<FriBidiStrIndex>(kept.size()), out.data());
    out.resize(static_cast<size_t>(bytes > 0 ? bytes : 0));
    return out;
}

std::string EmbedTable(int index, const std::string& path, std::string_view text) {
    // Must precede the lookup in kTableRowCounts further down.
    if (index < 0 || index >= static_cast<int>(kTableRowCounts.size()))
        Fail(path, "there is no table " + std::to_string(index));
    const json doc = Parse(path, text);
    if (!doc.is_object()) Fail(path, "expected an object with \"table\" and \"rows\"");
    for (auto& [key, v] : doc.items())
        if (key != "table" && key != "about" && key != "rows") Fail(path, "unknown key '" + key + "'");
    // contains comes first because operator[] on a const json needs an existing key.
    if (!doc.contains("table") || !doc["table"].is_number_integer() || doc["table"].get<long long>() != index)
        Fail(path, "\"table\" must be " + std::to_string(index));
    if (!doc.contains("rows") || !doc["rows"].is_array()) Fail(path, "\"rows\" must be a list");
    const json& rows = doc["rows"];
    const size_t expected = static_cast<size_t>(kTableRowCounts[static_cast<size_t>(index)]);
    if (rows.size() != expected)
        Fail(path, "holds " + std::to_string(rows.size()) + " rows, the table has " + std::to_string(expected));

    std::set<std::string> languages(game::LanguageCodes.begin(), game::LanguageCodes.end());
    std::string out = "inline constexpr const char* kTable" + std::to_string(index) + "[" +
                      std::to_string(expected) + "][" + std::to_string(game::LanguageCount) + "] = {\n";
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string where = "row " + std::to_string(r);
        const json& row = rows[r];
        if (!row.is_object()) Fail(path, where + ": expected an object of texts by language");
        // Each row carries its own position, so a row moved or swapped is refused by number even
        // when the total is right.
        if (!row.contains("row") || !row["row"].is_number_integer() ||
            row["row"].get<long long>() != static_cast<long long>(r))
            Fail(path, where + ": \"row\" must be " + std::to_string(r));
        for (auto& [key, v] : row.items())
            if (key != "row" && key != "use" && !languages.count(key))
                Fail(path, where + ": unknown language '" + key + "'");
        out += "    {";
        // Columns follow LanguageCodes and not the order of keys in the JSON, so a language index
        // selects the same column in every row.
        for (int lang = 0; lang < game::LanguageCount; ++lang) {
            const char* code = game::LanguageCodes[static_cast<size_t>(lang)];
            if (!row.contains(code)) Fail(path, where + ": no text for '" + code + "'");
            out += (lang ? ", " : "") +
                   Cell(path, where + ", language '" + code + "'", row[code], lang == game::LanguageArabic);
        }
        out += "},\n";
    }
    return out + "};\n";
}

}  // namespace game::texts
