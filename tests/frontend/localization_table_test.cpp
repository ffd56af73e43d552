// The localisation table: lookups, fallback, errors, reversal, registration, and the texts
// themselves (shape, no empty cell, the right script per column, the shared constants).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "common/input_names.h"
#include "common/languages.h"
#include "common/object_names.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/text/utf8.h"
#include "frontend/localization_table.h"
#include "frontend/localization_texts.h"
#include "frontend/texts/text_table_embedder.h"
#include "tests/frontend/frontend_test.h"

using namespace frontend_test;
using engine::LogCapture;
using game::LocalizationTable;

namespace {

// Offers two kinds of table: one held directly by the fixture for lookups on an instance, and ones
// spawned into a scene for the tests of registration and the static Get.
class LocalizationTableTest : public ::testing::Test {
protected:
    // The font has to be loaded before any table is spawned, because SpawnTable refers to it by
    // the name "rtl".
    void SetUp() override { Fresh(R"({"rtl": {"type": "Font", "size": 20}})"); }
    // A scene table, registered by its Awake.
    engine::Ref<LocalizationTable> SpawnTable(const std::string& name = "Texts") {
        // Json::array makes the single object a list explicitly; bare braces around one value can
        // be read as that value itself.
        Spawn(Json::array({{{"id", name}, {"name", name},
                            {"components", {{{"type", "LocalizationTable"}, {"rightToLeftFont", "rtl"}}}}}}));
        return Get<LocalizationTable>(name);
    }
    // Const, so no test can alter it. A test that needs a damaged table makes its own.
    const LocalizationTable texts;  // the built-in texts, not registered
};

// A cell of the embedded texts as the build step wrote it.
const char* Embedded(int table, int row, int language) {
    const size_t r = static_cast<size_t>(row), l = static_cast<size_t>(language);
    // Returns the stored pointer itself, not a copy, so that a test can compare addresses. Table
    // numbers other than 0 to 3 all go to table 4, and row and language are not checked here, so
    // callers must pass valid ones.
    switch (table) {
        case 0: return game::texts::kTable0[r][l];
        case 1: return game::texts::kTable1[r][l];
        case 2: return game::texts::kTable2[r][l];
        case 3: return game::texts::kTable3[r][l];
        default: return game::texts::kTable4[r][l];
    }
}

// Gives the cell as stored, without the reversal or the fallback that Lookup applies. The table
// number must be a known one, as the pointer is used unchecked; a bad row or language makes at()
// throw.
std::string Cell(const LocalizationTable& t, int table, int row, int language) {
    return t.Table(table)->rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(language));
}

TEST_F(LocalizationTableTest, LookupGivesTheCellOrTheFallback) {
    struct Case {
        int table, row, language;
        std::string expected;
    };
    const Case cases[] = {
        {0, 0, 0, game::PromptDefaultText},
        {0, 1, 8, "Fortsetzen"},
        {0, 26, 0, "Press any button"},  // the last row
        {4, 9, 15, "Återuppta"},
        {0, 27, 0, game::MissingTextFallback},   // one past the last row
        {1, 12, 3, game::MissingTextFallback},
        {5, 0, 0, game::MissingTextFallback},    // no such table
        {-1, 0, 0, game::MissingTextFallback},
        {5, -1, 99, game::MissingTextFallback},  // an unknown table is never indexed
        {0, 27, 16, game::MissingTextFallback},  // a row past the end is tested first
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.Lookup(c.table, c.row, c.language), c.expected)
            << "table " << c.table << ", row " << c.row << ", language " << c.language;
}

TEST_F(LocalizationTableTest, ANegativeRowOrALanguageOutsideTheColumnsIsAnOutOfRangeError) {
    // Languages run from 0 to 15, so 16 is the first one outside.
    EXPECT_THROW(texts.Lookup(0, 0, 16), std::out_of_range);
    EXPECT_THROW(texts.Lookup(0, 0, -1), std::out_of_range);
    // A negative row throws, unlike a row past the end, which gives the fallback.
    EXPECT_THROW(texts.Lookup(0, -1, 0), std::out_of_range);
    // Row 6 of table 3 has to exist for this to throw: a row past the end would give the fallback
    // before the language is looked at.
    EXPECT_THROW(texts.Lookup(3, 6, 100), std::out_of_range);
}

TEST_F(LocalizationTableTest, AnEmptyCellGivesTheFallbackUnreversedInEveryLanguage) {
    // A table of its own, since the row is emptied in place. The loop includes Arabic, where a
    // fallback put through the reversal would come out different.
    LocalizationTable t;
    for (auto& cell : t.table2.rows[4]) cell.clear();
    for (int language = 0; language < game::LanguageCount; ++language)
        EXPECT_EQ(t.Lookup(2, 4, language), game::MissingTextFallback) << language;
}

TEST_F(LocalizationTableTest, ArabicComesBackWithItsCharactersReversed) {
    EXPECT_EQ(LocalizationTable::Reverse("abc"), "cba");
    // Characters, not bytes: every one of these takes two to four bytes.
    EXPECT_EQ(LocalizationTable::Reverse("aé€😀"), "😀€éa");
    EXPECT_EQ(LocalizationTable::Reverse(""), "");

    // "نعم" as the build stores it: initial noon, medial ain, final meem.
    const std::string yes = Cell(texts, 0, 23, game::LanguageArabic);
    EXPECT_EQ(yes, "\uFEE7\uFECC\uFEE2");
    EXPECT_EQ(texts.Lookup(0, 23, game::LanguageArabic), "\uFEE2\uFECC\uFEE7");
    EXPECT_TRUE(engine::utf8::IsValid(texts.Lookup(0, 23, game::LanguageArabic)));

    // Two lines come back last line first, each line reversed.
    const std::string hint = Cell(texts, 3, 2, game::LanguageArabic);
    const size_t br = hint.find('\n');
    ASSERT_NE(br, std::string::npos);
    const std::string shown = texts.Lookup(3, 2, game::LanguageArabic);
    EXPECT_EQ(shown, LocalizationTable::Reverse(hint.substr(br + 1)) + "\n" + LocalizationTable::Reverse(hint.substr(0, br)));
    EXPECT_EQ(LocalizationTable::Reverse(shown), hint);

    // Only the Arabic column is reversed, and never the fallback.
    EXPECT_EQ(texts.Lookup(0, 23, game::LanguageArabic - 1), Cell(texts, 0, 23, game::LanguageArabic - 1));
    EXPECT_EQ(texts.Lookup(7, 0, game::LanguageArabic), game::MissingTextFallback);
}

TEST_F(LocalizationTableTest, WithoutARegisteredTableEveryGetLogsAndReturnsTheEmptyText) {
    LogCapture log;
    // SetUp starts a fresh run and this test spawns no table; the fixture's own table does not
    // count as registered.
    EXPECT_EQ(LocalizationTable::Get(0, 0, 0), "");
    // The missing registration is noticed before the table number is looked at, otherwise 7 would
    // give the fallback.
    EXPECT_EQ(LocalizationTable::Get(7, 0, 0), "");  // not the fallback either
    EXPECT_EQ(log.Count(game::MissingTableMessage), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(LocalizationTableTest, TheFirstTableOfASceneRegistersAndASecondRemovesItself) {
    auto first = SpawnTable("First");
    ASSERT_TRUE(first);
    EXPECT_EQ(LocalizationTable::instance.get(), first.get());
    EXPECT_EQ(LocalizationTable::Get(0, 3, 5), "Quitter");

    auto second = SpawnTable("Second");
    ASSERT_TRUE(second);
    // The second table is switched off at once, but its component is removed only in the next
    // frame, so this has to be checked before the frame is stepped.
    EXPECT_FALSE(second->enabled());
    Frames(1);
    EXPECT_FALSE(second);                         // the component is gone...
    EXPECT_TRUE(Named("Second"));                 // ...its object stays
    // The removal of the second table must not clear the registration of the first.
    EXPECT_EQ(LocalizationTable::instance.get(), first.get());

    // Once the scene's table is gone, lookups take the no-table path until another registers.
    engine::Object::Destroy(first);
    // Destruction takes effect with the frame; only then is the no-table path tested.
    Frames(1);
    LogCapture log;
    EXPECT_EQ(LocalizationTable::Get(0, 3, 5), "");
    EXPECT_EQ(log.Count(game::MissingTableMessage), 1);
    auto third = SpawnTable("Third");
    // A new table can register once the old one is gone, so the lookup gives a real text again.
    EXPECT_EQ(LocalizationTable::Get(0, 3, 5), "Quitter");
    EXPECT_EQ(third->rightToLeftFont->name(), "rtl");
}

TEST_F(LocalizationTableTest, ASceneCannotRewriteTheTexts) {
    std::string error;
    // The texts are not a field a scene may set: the spawn fails as a whole, and the error names
    // the key.
    EXPECT_FALSE(engine::SceneLoader::Spawn(
        R"({"objects": [{"id": "t", "name": "T", "components": [{"type": "LocalizationTable", "table2": [["x"]]}]}]})",
        error));
    EXPECT_NE(error.find("table2"), std::string::npos) << error;
    // A copy carries the same texts and is accepted.
    auto table = SpawnTable();
    auto copy = engine::Object::Instantiate(Named("Texts"));
    ASSERT_TRUE(copy);
    // Checked without stepping a frame, because a second table's component is gone after the next
    // one.
    EXPECT_EQ(copy->GetComponent<LocalizationTable>()->table3, table->table3);
}

// The texts.

TEST_F(LocalizationTableTest, TheTablesHaveTheirShapeAndNoEmptyCell) {
    int cells = 0;
    for (int t = 0; t < 5; ++t) {
        const game::TextTable* table = texts.Table(t);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), LocalizationTable::kRowCounts[static_cast<size_t>(t)]) << "table " << t;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int l = 0; l < game::LanguageCount; ++l) {
                const std::string& cell = Cell(texts, t, r, l);
                EXPECT_FALSE(cell.empty()) << "table " << t << ", row " << r << ", language " << l;
                EXPECT_TRUE(engine::utf8::IsValid(cell)) << "table " << t << ", row " << r << ", language " << l;
                ++cells;
            }
    }
    int rows = 0;
    for (int n : LocalizationTable::kRowCounts) rows += n;
    EXPECT_EQ(cells, rows * game::LanguageCount);
}

TEST_F(LocalizationTableTest, TextsThatAreAlsoConstantsAreTheConstants) {
    struct Same {
        int table, row;
        // The columns whose cell is the constant itself; the other languages have their own text
        // in that row.
        std::set<int> languages;
        const char* constant;
    };
    const Same same[] = {
        {0, 4, {0}, game::PrefResolutionIndex},
        {0, 10, {0}, game::PrefQualityLevel},
        {0, 18, {0}, game::PrefLanguage},
        {1, 7, {0}, game::Jump},
        {1, 8, {0}, game::Run},
        {1, 9, {0}, game::Throw},
        {1, 0, {0, 5, 8, 13}, game::Pause},
        {0, 0, {0, 8, 13, 15}, game::PromptDefaultText},
    };
    // Uses Embedded and not Cell because EXPECT_EQ on two char pointers compares addresses, and
    // Cell returns a copy.
    for (const Same& s : same)
        for (int l : s.languages)
            // The very pointer: the cell is the constant, so the two cannot drift apart.
            EXPECT_EQ(Embedded(s.table, s.row, l), s.constant)
                << "table " << s.table << ", row " << s.row << ", language " << l;
    // Those constants are also what the player reads in English.
    EXPECT_STREQ(game::PrefResolutionIndex, "Resolution");
    EXPECT_STREQ(game::PrefQualityLevel, "Quality");
    EXPECT_STREQ(game::PrefLanguage, "Language");
    EXPECT_STREQ(game::PromptDefaultText, "Start");
}

// Which script a column's texts are written in: each of these columns must use its own.
bool InScript(const std::string& text, int language) {
    bool found = false;
    engine::utf8::ForEach(text, [&](char32_t c) {
        switch (language) {
            case game::LanguageRussian: found |= c >= 0x0400 && c <= 0x04FF; break;
            // Arabic letters and their presentation forms, as the build stores them.
            case game::LanguageArabic:
                found |= (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
                break;
            case game::LanguageChinese: found |= c >= 0x4E00 && c <= 0x9FFF; break;
            case game::LanguageJapanese: found |= (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF); break;
            case game::LanguageKorean: found |= c >= 0xAC00 && c <= 0xD7A3; break;
        }
    });
    return found;
}

TEST_F(LocalizationTableTest, EveryColumnIsWrittenInItsLanguage) {
    for (int t = 0; t < 5; ++t)
        for (int r = 0; r < texts.Table(t)->rowCount(); ++r) {
            for (int l : {game::LanguageRussian, game::LanguageArabic, game::LanguageChinese, game::LanguageJapanese,
                          game::LanguageKorean})
                EXPECT_TRUE(InScript(Cell(texts, t, r, l), l)) << "table " << t << ", row " << r << ", language " << l;
        }
    // Latin-script columns: a column that copies English would match it on most rows.
    for (int l = 1; l < game::LanguageCount; ++l) {
        // Each comparison adds 0 or 1, and rows counts along for the message. Up to three equal
        // rows are allowed, as some words are spelled the same in two languages.
        int sameAsEnglish = 0, rows = 0;
        for (int t = 0; t < 5; ++t)
            for (int r = 0; r < texts.Table(t)->rowCount(); ++r, ++rows)
                sameAsEnglish += Cell(texts, t, r, l) == Cell(texts, t, r, 0);
        EXPECT_LE(sameAsEnglish, 3) << "language " << l << " repeats English on " << sameAsEnglish << " of " << rows
                                    << " rows";
    }
    // Hints keep their two lines in every language (the Arabic line rule relies on it).
    for (int r = 0; r < texts.table3.rowCount(); ++r)
        for (int l = 0; l < game::LanguageCount; ++l) {
            const std::string hint = Cell(texts, 3, r, l);
            // Exactly one line break means exactly two lines; a missing or an extra one fails.
            EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 1) << "row " << r << ", language " << l;
        }
}

TEST(LanguageNames, EachLanguageIsNamedInItselfOnce) {
    std::set<std::string> names(game::LanguageNames.begin(), game::LanguageNames.end());
    std::set<std::string> codes(game::LanguageCodes.begin(), game::LanguageCodes.end());
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(codes.size(), 16u);
    EXPECT_STREQ(game::LanguageNames[game::LanguageEnglish], "English");
    EXPECT_STREQ(game::LanguageNames[game::LanguageSwedish], "Svenska");
    EXPECT_TRUE(InScript(game::LanguageNames[game::LanguageArabic], game::LanguageArabic));
    // Shown like the tables' Arabic: joined, then reversed for left-to-right layout.
    EXPECT_EQ(LocalizationTable::Reverse(game::LanguageNames[game::LanguageArabic]),
              game::texts::JoinArabic("العربية"));
    EXPECT_TRUE(InScript(game::LanguageNames[game::LanguageKorean], game::LanguageKorean));
}

// The build joins Arabic letters as they stand in a word, in logical order; whatever is not
// Arabic passes unchanged.
TEST(EmbedTexts, JoinsArabicLettersIntoTheirPresentationForms) {
    const std::pair<std::string, std::string> cases[] = {
        {"نعم", "\uFEE7\uFECC\uFEE2"},                       // initial, medial, final
        {"م", "\uFEE1"},                                      // a letter alone: isolated
        {"لا", "\uFEFB"},                                     // lam and alef: one ligature
        {"سلام", "\uFEB3\uFEFC\uFEE1"},                       // the ligature joined on its right
        {"دار", "\uFEA9\uFE8D\uFEAD"},                        // dal and alef do not join forwards
        {"نعم نعم", "\uFEE7\uFECC\uFEE2 \uFEE7\uFECC\uFEE2"},  // words apart
        {"نعم\nنعم", "\uFEE7\uFECC\uFEE2\n\uFEE7\uFECC\uFEE2"},  // lines apart
        {"Level 3!", "Level 3!"},
        {"", ""},
    };
    for (const auto& [logical, joined] : cases) EXPECT_EQ(game::texts::JoinArabic(logical), joined) << logical;
}

// The build step that embeds the tables refuses a table it cannot take, naming the item.
TEST(EmbedTexts, RefusesABadTableNamingTheFileAndTheItem) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("embed-texts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path source = fs::path(SOURCE_DIR) / "frontend/texts";
    struct Case {
        std::string what;
        std::function<void(Json&)> damage;  // applied to table 1; null writes "not json"
        std::string expected;
    };
    const Case cases[] = {
        {"good", [](Json&) {}, ""},
        {"no text", [](Json& j) { j["rows"][2].erase("ko"); }, "row 2: no text for 'ko'"},
        {"empty", [](Json& j) { j["rows"][4]["fr"] = ""; }, "row 4, language 'fr': empty text"},
        {"unknown constant", [](Json& j) { j["rows"][0]["en"] = "@Nothing"; }, "names no shared constant"},
        {"unknown language", [](Json& j) { j["rows"][1]["xx"] = "a"; }, "row 1: unknown language 'xx'"},
        {"row count", [](Json& j) { j["rows"].erase(9); }, "holds 11 rows, the table has 12"},
        {"not text", [](Json& j) { j["rows"][3]["de"] = 5; }, "row 3, language 'de': expected a text"},
        {"not json", nullptr, "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::ifstream in(source / "table1.json");
        Json table = Json::parse(in);
        const fs::path bad = dir / "table1.json";
        if (c.damage) {
            c.damage(table);
            std::ofstream(bad) << table.dump();
        } else {
            std::ofstream(bad) << "{\"table\": 1, \"rows\": [";
        }
        std::string cmd = std::string("\"") + EMBED_TEXTS_EXE + "\" \"" + (dir / "out.h").string() + "\"";
        for (int t = 0; t < 5; ++t)
            cmd += " \"" + (t == 1 ? bad : source / ("table" + std::to_string(t) + ".json")).string() + "\"";
        cmd += " > \"" + (dir / "err.txt").string() + "\" 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream err(dir / "err.txt");
        const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        if (c.expected.empty()) {
            EXPECT_EQ(status, 0) << c.what << ": " << message;
            continue;
        }
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(message.find("table1.json"), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
    fs::remove_all(dir);
}

}  // namespace
