#pragma once
// The build step's reading of one text table file (tableN.json): the table as C++ array rows, or
// a refusal naming the file and the item. Shared by embed_texts and its fuzz target.
#include <array>
#include <string>
#include <string_view>

namespace game::texts {

inline constexpr std::array<int, 5> kTableRowCounts = {27, 12, 9, 7, 11};

struct EmbedFailure {
    std::string message;  // starts with the file's path
};

// Arabic text in logical order with its letters in their joined presentation forms (initial,
// medial, final, isolated; lam-alef as one ligature), as a renderer that draws a code point a
// glyph needs them once the text is reversed for display.
std::string JoinArabic(std::string_view text);

// Table `index`'s file text as the definition of kTable<index>, Arabic cells joined; throws
// EmbedFailure.
std::string EmbedTable(int index, const std::string& path, std::string_view text);

}  // namespace game::texts
