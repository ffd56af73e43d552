/*
 * Copies the built-in texts into five tables at construction, registers one live instance in
 * Awake, and serves texts by table, row and language. Get forwards to the registered instance's
 * Lookup, which picks the table, checks the indices, and then applies the fallback or the Arabic
 * reversal. The codec at the end dumps the tables and, on reading, only checks that the data
 * equals what is already there.
 */
#include "frontend/localization_table.h"

#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/text/utf8.h"
#include "frontend/localization_texts.h"

namespace game {
namespace {

// Rows is deduced from the array, so the row count follows the embedded data; a different column
// count does not compile. Cells must not be null, as a std::string cannot be assigned from a null
// pointer.
template <size_t Rows>
TextTable Fill(const char* const (&cells)[Rows][LanguageCount]) {
    TextTable t;
    t.rows.resize(Rows);
    for (size_t r = 0; r < Rows; ++r)
        for (size_t l = 0; l < LanguageCount; ++l) t.rows[r][l] = cells[r][l];
    return t;
}

}  // namespace

LocalizationTable::LocalizationTable()
    : table0(Fill(texts::kTable0)),
      table1(Fill(texts::kTable1)),
      table2(Fill(texts::kTable2)),
      table3(Fill(texts::kTable3)),
      table4(Fill(texts::kTable4)) {}

void LocalizationTable::Awake() {
    // The first live table keeps the registration; a duplicate removes itself and leaves instance
    // alone.
    if (instance && instance.get() != this) {
        setEnabled(false);
        Destroy(this);
        return;
    }
    instance = this;
}

std::string LocalizationTable::Get(int table, int row, int language) {
    if (!instance) {
        engine::Debug::LogError(MissingTableMessage);
        return "";
    }
    return instance->Lookup(table, row, language);
}

const TextTable* LocalizationTable::Table(int table) const {
    switch (table) {
        case 0: return &table0;
        case 1: return &table1;
        case 2: return &table2;
        case 3: return &table3;
        case 4: return &table4;
        default: return nullptr;
    }
}

std::string LocalizationTable::Lookup(int table, int row, int language) const {
    std::string result;
    // The range check sits inside this test, so a row past the end gives the fallback even with
    // language 20, while row -1 of a known table throws.
    if (const TextTable* t = Table(table); t && row < t->rowCount()) {
        if (row < 0 || language < 0 || language >= LanguageCount)
            throw std::out_of_range("LocalizationTable: no cell at row " + std::to_string(row) + ", language " +
                                    std::to_string(language) + " of table " + std::to_string(table));
        result = t->rows[static_cast<size_t>(row)][static_cast<size_t>(language)];
    }
    // Tested before the reversal, so the fallback is never reversed.
    if (result.empty()) return MissingTextFallback;
    if (language == RightToLeftLanguage) return Reverse(result);
    return result;
}

std::string LocalizationTable::Reverse(std::string_view text) { return engine::utf8::Reverse(text); }

}  // namespace game

namespace engine {

Json FieldCodec<game::TextTable>::Write(const game::TextTable& t, FieldWriter&) {
    Json rows = Json::array();
    for (const auto& row : t.rows) rows.push_back(Json(std::vector<std::string>(row.begin(), row.end())));
    return rows;
}

void FieldCodec<game::TextTable>::Read(const Json& j, game::TextTable& t, FieldReader&) {
    // Parsed into a temporary for comparison; t is never assigned.
    game::TextTable read;
    if (!j.is_array()) throw FieldError("expected a list of rows");
    for (size_t r = 0; r < j.size(); ++r) {
        const Json& row = j[r];
        if (!row.is_array() || row.size() != game::LanguageCount)
            throw FieldError("row " + std::to_string(r) + ": expected " + std::to_string(game::LanguageCount) +
                             " texts");
        auto& cells = read.rows.emplace_back();
        for (size_t l = 0; l < cells.size(); ++l) {
            if (!row[l].is_string()) throw FieldError("row " + std::to_string(r) + ": expected texts");
            cells[l] = row[l].get<std::string>();
        }
    }
    // A copy of the object (a clone) carries the same texts; anything else would rewrite them.
    if (!(read == t)) throw FieldError("the text tables are built into the game; a scene cannot set them");
}

}  // namespace engine
