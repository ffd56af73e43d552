#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/languages.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/render/font.h"
#include "frontend/texts/text_table_embedder.h"

namespace game {

// One table of texts: rows by language columns, rectangular.
struct TextTable {
    std::vector<std::array<std::string, LanguageCount>> rows;

    int rowCount() const { return static_cast<int>(rows.size()); }
    bool operator==(const TextTable&) const = default;
};

// Every translated text of the game, in five fixed tables of 16 language columns, filled
// from the texts embedded at build time. One table per scene registers itself; every caller
// reads through Get. Arabic (language 11) comes back reversed, for a renderer that lays text
// out left to right.
class LocalizationTable : public engine::MonoBehaviour {
public:
    static constexpr std::array<int, 5> kRowCounts = texts::kTableRowCounts;

    // The table of the current scene; tests false once it is destroyed.
    static inline engine::Ref<LocalizationTable> instance;

    engine::Ref<engine::Font> rightToLeftFont;
    TextTable table0;
    TextTable table1;
    TextTable table2;
    TextTable table3;
    TextTable table4;

    LocalizationTable();

    void Awake() override;

    // The text at (table, row, language) of the registered table; with none registered,
    // an error in the log and the empty string.
    static std::string Get(int table, int row, int language);
    // The same on this table. An unknown table, a row past the end or an empty cell give
    // MissingTextFallback; a negative row or a language outside 0..15 throws std::out_of_range.
    std::string Lookup(int table, int row, int language) const;
    // The text's characters (code points) in reverse order.
    static std::string Reverse(std::string_view text);

    const TextTable* Table(int table) const;
};

}  // namespace game

namespace engine {
// The tables are data of the build: dumped as lists of rows, and a scene cannot change them.
template <> struct FieldCodec<game::TextTable> {
    static Json Write(const game::TextTable& t, FieldWriter&);
    static void Read(const Json& j, game::TextTable& t, FieldReader&);
};
}  // namespace engine
