// Build step: turns the text tables (table0.json ... table4.json) into a header of string
// arrays, so the game carries its texts without reading files at run time. A table that
// does not have the expected shape stops the build with the file, row and language named.
//
//   embed_texts OUTPUT.h table0.json table1.json table2.json table3.json table4.json
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/languages.h"

namespace {

using nlohmann::json;

constexpr std::array<int, 5> kRowCounts = {27, 10, 9, 7, 10};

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

constexpr const char* kDelimiter = "txt";

struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& file, const std::string& message) {
    throw Failure{file + ": " + message};
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

json Parse(const std::string& path) {
    const std::string text = ReadFile(path);
    // The tables are three levels deep; anything deeper is not a table.
    auto depthCap = [&](int depth, json::parse_event_t, json&) {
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
std::string Cell(const std::string& path, const std::string& where, const json& value) {
    if (!value.is_string()) Fail(path, where + ": expected a text");
    const std::string text = value.get<std::string>();
    if (text.empty()) Fail(path, where + ": empty text");
    if (text[0] == '@') {
        auto it = kConstants.find(text.substr(1));
        if (it == kConstants.end()) Fail(path, where + ": '" + text + "' names no shared constant");
        return it->second;
    }
    if (text.find('\0') != std::string::npos) Fail(path, where + ": holds a NUL character");
    if (text.find(std::string(")") + kDelimiter + "\"") != std::string::npos)
        Fail(path, where + ": holds the literal delimiter");
    return std::string("R\"") + kDelimiter + "(" + text + ")" + kDelimiter + "\"";
}

std::string Table(int index, const std::string& path) {
    const json doc = Parse(path);
    if (!doc.is_object()) Fail(path, "expected an object with \"table\" and \"rows\"");
    for (auto& [key, v] : doc.items())
        if (key != "table" && key != "about" && key != "rows") Fail(path, "unknown key '" + key + "'");
    if (!doc.contains("table") || !doc["table"].is_number_integer() || doc["table"].get<long long>() != index)
        Fail(path, "\"table\" must be " + std::to_string(index));
    if (!doc.contains("rows") || !doc["rows"].is_array()) Fail(path, "\"rows\" must be a list");
    const json& rows = doc["rows"];
    const size_t expected = static_cast<size_t>(kRowCounts[static_cast<size_t>(index)]);
    if (rows.size() != expected)
        Fail(path, "holds " + std::to_string(rows.size()) + " rows, the table has " + std::to_string(expected));

    std::set<std::string> languages(game::LanguageCodes.begin(), game::LanguageCodes.end());
    std::string out = "inline constexpr const char* kTable" + std::to_string(index) + "[" +
                      std::to_string(expected) + "][" + std::to_string(game::LanguageCount) + "] = {\n";
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string where = "row " + std::to_string(r);
        const json& row = rows[r];
        if (!row.is_object()) Fail(path, where + ": expected an object of texts by language");
        if (!row.contains("row") || !row["row"].is_number_integer() ||
            row["row"].get<long long>() != static_cast<long long>(r))
            Fail(path, where + ": \"row\" must be " + std::to_string(r));
        for (auto& [key, v] : row.items())
            if (key != "row" && key != "use" && !languages.count(key))
                Fail(path, where + ": unknown language '" + key + "'");
        out += "    {";
        for (int lang = 0; lang < game::LanguageCount; ++lang) {
            const char* code = game::LanguageCodes[static_cast<size_t>(lang)];
            if (!row.contains(code)) Fail(path, where + ": no text for '" + code + "'");
            out += (lang ? ", " : "") + Cell(path, where + ", language '" + code + "'", row[code]);
        }
        out += "},\n";
    }
    return out + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 + static_cast<int>(kRowCounts.size())) {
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
        for (int t = 0; t < static_cast<int>(kRowCounts.size()); ++t) header += Table(t, argv[2 + t]) + "\n";
        header += "}  // namespace game::texts\n";
        const std::string output = argv[1];
        const std::string temp = output + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary);
            out << header;
            if (!out.flush()) Fail(temp, "cannot be written");
        }
        if (std::rename(temp.c_str(), output.c_str()) != 0) Fail(output, "cannot be written");
    } catch (const Failure& f) {
        std::cerr << "embed_texts: " << f.message << "\n";
        return 1;
    }
    return 0;
}
