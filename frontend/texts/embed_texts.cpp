// Build step: turns the text tables (table0.json ... table4.json) into a header of string
// arrays, so the game carries its texts without reading files at run time. A table that
// does not have the expected shape stops the build with the file, row and language named.
//
//   embed_texts OUTPUT.h table0.json table1.json table2.json table3.json table4.json
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frontend/texts/text_table_embedder.h"

namespace {

using game::texts::EmbedFailure;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EmbedFailure{path + ": cannot be read"};
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
    const int tables = static_cast<int>(game::texts::kTableRowCounts.size());
    if (argc != 2 + tables) {
        std::cerr << "usage: embed_texts OUTPUT.h table0.json ... table4.json\n";
        return 2;
    }
    try {
        std::string header =
            "// Generated from frontend/texts/*.json by embed_texts; edit the tables, not this file.\n"
            "#pragma once\n"
            "#include \"common/input_names.h\"\n"
            "#include \"common/object_names.h\"\n"
            "#include \"common/settings_keys.h\"\n\n"
            "namespace game::texts {\n\n";
        for (int t = 0; t < tables; ++t) {
            const std::string path = argv[2 + t];
            header += game::texts::EmbedTable(t, path, ReadFile(path)) + "\n";
        }
        header += "}  // namespace game::texts\n";
        const std::string output = argv[1];
        const std::string temp = output + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary);
            out << header;
            if (!out.flush()) throw EmbedFailure{temp + ": cannot be written"};
        }
        if (std::rename(temp.c_str(), output.c_str()) != 0) throw EmbedFailure{output + ": cannot be written"};
    } catch (const EmbedFailure& f) {
        std::cerr << "embed_texts: " << f.message << "\n";
        return 1;
    }
    return 0;
}
