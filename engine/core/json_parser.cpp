/*
 * Turns JSON text into a document through the library's event interface, and words the errors for
 * people. Parse feeds the text to a Builder, whose callbacks attach each value to the innermost
 * open container; the first refusal stops the parse, with the reason and the path to it stored in
 * the caller's error. Message and PathText then turn that error into one line, while Brief renders
 * a single value for use in a message.
 */
#include "engine/core/json_parser.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the document as the library's own parser does (a repeated key keeps the last value),
// keeping a stack of open containers instead of recursing.
class Builder : public nlohmann::json_sax<Json> {
public:
    explicit Builder(JsonParseError& error) : error_(error) {}

    Json root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override {
        // Copied here because the move below gives v away. A message can name an object by these
        // only if they come before the failing value in the text.
        if (!open_.empty() && !open_.back().step.inArray) {
            JsonPathStep& s = open_.back().step;
            if (s.key == "id") s.id = v;
            else if (s.key == "type") s.type = v;
        }
        return Put(std::move(v));
    }
    bool binary(binary_t& v) override { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object(), false); }
    bool key(string_t& k) override {
        open_.back().step.key = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array(), true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error_.syntax = ex.id / 100 == 1;  // 1xx: parse errors; 4xx: out of range
        std::string what = ex.what();
        // The library's "[json.exception.out_of_range.406] " is noise in our messages.
        if (!error_.syntax)
            if (auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
                what = what.substr(close + 2);
        error_.what = what;
        error_.path = Path();
        return false;
    }

private:
    // The value pointer leads into root's tree. It stays valid while the frame is open, because a
    // parent gains no further element until its child has closed, so no list holding an open
    // container is reallocated.
    struct Frame {
        Json* value;
        JsonPathStep step;
    };

    // Where the next value goes; the element index is kept up to date for messages.
    Json* Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& top = open_.back();
        if (top.step.inArray) {
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        Json& slot = (*top.value)[top.step.key];
        slot = std::move(value);
        return &slot;
    }
    bool Open(Json empty, bool array) {
        // Checked before the container is added, so 64 levels pass and the 65th is refused; the
        // path then leads to where it would have gone.
        if (open_.size() >= JsonParser::kMaxDepth) {
            error_.syntax = false;
            error_.what = "nested deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels";
            error_.path = Path();
            return false;
        }
        Json* slot = Put(std::move(empty));
        Frame f{slot, {}};
        f.step.inArray = array;
        open_.push_back(std::move(f));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // The open containers; in the innermost one the failing value has not been added yet.
    std::vector<JsonPathStep> Path() const {
        std::vector<JsonPathStep> out;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            JsonPathStep s = open_[i].step;
            if (s.inArray) {
                std::size_t size = open_[i].value->size();
                // In an outer list the child being read is already the last element, hence size -
                // 1; in the innermost the failing value is still to come, hence size. For
                // [[1,2,1e999]] the sizes are 1 and 2, giving [0][2].
                s.index = i + 1 == open_.size() || size == 0 ? size : size - 1;
            }
            out.push_back(std::move(s));
        }
        return out;
    }

    JsonParseError& error_;
    std::vector<Frame> open_;
};

}  // namespace

std::optional<Json> JsonParser::Parse(std::string_view text, JsonParseError& error) {
    error = JsonParseError{};
    Builder builder(error);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        error.syntax = true;
        error.what = e.what();
        ok = false;
    }
    if (!ok) {
        if (error.what.empty()) error.what = "not valid JSON";
        return std::nullopt;
    }
    // The text "null" gives an optional that holds a null document, unlike the empty optional of a
    // failure.
    return std::move(builder.root);
}

std::string JsonParser::PathText(const std::vector<JsonPathStep>& path) {
    std::string out;
    constexpr std::size_t kShown = 6;  // a path as deep as the cap would drown the message
    for (std::size_t i = 0; i < path.size(); ++i) {
        const JsonPathStep& s = path[i];
        if (i == kShown) {
            out += "...";
            break;
        }
        // A list step adds no dot: objects, then 3, then position gives "objects[3].position". An
        // object that failed before its first key has an empty one and is skipped.
        if (s.inArray) out += "[" + std::to_string(s.index) + "]";
        else if (!s.key.empty()) out += (out.empty() ? "" : ".") + s.key;
    }
    return out;
}

std::string JsonParser::Message(const std::string& fileName, const JsonParseError& error) {
    if (error.syntax) return fileName + ": not valid JSON (" + error.what + ")";
    const std::string where = PathText(error.path);
    return fileName + ": " + (where.empty() ? "" : where + ": ") + error.what;
}

std::string JsonParser::Brief(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    // The replace handler keeps dump from throwing on invalid UTF-8, which would lose the message
    // being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace engine
