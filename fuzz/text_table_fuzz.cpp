// The text tables the build embeds (frontend/texts/tableN.json), read as every one of the five.
#include "frontend/texts/text_table_embedder.h"
#include "fuzz/fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // The same input is tried under each table number, because the number sets both the path and
    // the expected array name: 2 gives table2.json and kTable2[.
    for (int t = 0; t < static_cast<int>(game::texts::kTableRowCounts.size()); ++t) {
        const std::string path = "frontend/texts/table" + std::to_string(t) + ".json";
        try {
            const std::string table = game::texts::EmbedTable(t, path, text);
            const std::string opening = "inline constexpr const char* kTable" + std::to_string(t) + "[";
            // Accepted output must open with its own array and close with a brace, semicolon and
            // newline. The size test keeps size() - 3 from wrapping on shorter output.
            if (table.rfind(opening, 0) != 0 || table.size() < 3 || table.compare(table.size() - 3, 3, "};\n") != 0)
                fuzz::Fail("an accepted table is not one array definition");
        } catch (const game::texts::EmbedFailure& f) {
            // Only EmbedFailure counts as a refusal; any other exception escapes and libFuzzer
            // reports it as a crash.
            if (f.message.rfind(path + ": ", 0) != 0) fuzz::Fail("a refusal that does not name the file");
        }
    }
    return 0;
}
