#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One level of where a JSON document went wrong: a member of an object (key) or an item of a
// list (index). For objects, the string values of "id" and "type" read so far, so that
// messages can name the scene object and the component.
struct JsonPathStep {
    bool inArray = false;
    std::size_t index = 0;
    std::string key;
    std::string id, type;
};

struct JsonParseError {
    // Malformed text (a message with line and column) rather than a well-formed document that
    // cannot be taken (a number out of range, nesting too deep).
    bool syntax = false;
    std::string what;
    std::vector<JsonPathStep> path;
};

// Parses JSON text into a document without recursing over its depth, and refuses what the
// loaders cannot take: nesting deeper than kMaxDepth and numbers beyond a double. Everything
// that works on the document afterwards (dump, copy, compare) recurses, so the cap keeps all
// of that bounded too.
class JsonParser {
public:
    static constexpr std::size_t kMaxDepth = 64;
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonParseError& error);
    // "entries.Volume.float", "objects[3].position".
    static std::string PathText(const std::vector<JsonPathStep>& path);
    // "FILE: not valid JSON (... line L, column C ...)" for malformed text, else
    // "FILE: PATH: what" for a document that cannot be taken.
    static std::string Message(const std::string& fileName, const JsonParseError& error);
    // A value for a message: scalars as written, containers by kind, long text cut short.
    static std::string Brief(const nlohmann::json& value);
};

}  // namespace engine
