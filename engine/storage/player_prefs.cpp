/*
 * Keeps typed settings in one in-memory map and moves them to and from a JSON file. Open loads the
 * file through ParseStore; getters and setters then work on the map alone, and Save writes the
 * whole map back through WriteFileAtomic. Changes raise a dirty flag, which Close uses to decide
 * on a last Save. An unreadable file is left alone and a damaged one is renamed aside; if that
 * fails, the run works in memory without saving. Call Open before relying on saved values, and
 * Close before opening another path.
 */
#include "engine/storage/player_prefs.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/debug.h"
#include "engine/core/json_parser.h"
#include "engine/core/trace.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/atomic_file_faults.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

constexpr const char* kFormat = "engine-prefs";
constexpr int kVersion = 1;

struct Store {
    Entries entries;
    std::string path;  // empty: tied to no file
    // Raised by a change to entries and lowered by a successful Save; a failed Save leaves it up,
    // so Close tries again.
    bool dirty = false;
    // The file there could not be read or kept aside: writing would destroy what it holds.
    bool keepFile = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

const char* TypeName(const Value& value) {
    // The cases follow the order of the types in Value, as they do in ValueToJson. The names are
    // also the tags ParseStore accepts, so renaming one makes existing files count as damaged.
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

// JSON has no NaN or infinities; they are written as text so that any float round-trips.
json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // A double holds any finite float exactly, so FloatFromJson gets the same float back.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& j) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // Written as a negation so that NaN would fail as well. 1e39 is refused here, being beyond
        // what a float can hold.
        if (!(std::fabs(d) <= FLT_MAX)) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const json& j) {
    // Unsigned numbers come first because the library counts them as integers too:
    // 18446744073709551615 fetched as int64 would turn into -1 and pass the range check below.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

json ValueToJson(const Value& value) {
    switch (value.index()) {
        case 0: return std::get<int>(value);
        case 1: return FloatToJson(std::get<float>(value));
        default: return std::get<std::string>(value);
    }
}

// Bitwise for floats: NaN equals itself and -0 differs from 0, as the file would see them.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1) return std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Nothing when the document is a well-formed store; otherwise what is wrong with it.
// All or nothing: a store that is wrong anywhere loads no key at all.
std::optional<std::string> ParseStore(std::string_view bytes, Entries& out) {
    if (bytes.empty()) return "the file is empty";
    JsonParseError problem;
    std::optional<json> parsed = JsonParser::Parse(bytes, problem);
    if (!parsed) {
        if (problem.syntax) return "not JSON: " + problem.what;
        const std::string where = JsonParser::PathText(problem.path);
        return (where.empty() ? "" : where + ": ") + problem.what;
    }
    const json& doc = *parsed;
    if (!doc.is_object()) return "not a JSON object";
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || *format != kFormat)
        return std::string("not tagged \"format\": \"") + kFormat + "\"";
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer())
        return "no integer \"version\"";
    if (*version != kVersion) return "version " + JsonParser::Brief(*version) + " is not supported";
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) return "no \"entries\" object";
    // Save writes just these three members, so a file with another one is refused rather than
    // losing it at the next save.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "format" && it.key() != "version" && it.key() != "entries")
            return "unexpected member \"" + it.key() + "\"";
    }

    // Entries gather here and are moved to out at the very end, so a bad tenth entry leaves out as
    // the caller passed it.
    Entries loaded;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const json& entry = it.value();
        const std::string bad = "entry \"" + it.key() + "\" ";
        if (!entry.is_object() || entry.size() != 1)
            return bad + "is not one of {\"int\": n}, {\"float\": x}, {\"string\": s}";
        const std::string& type = entry.begin().key();
        const json& value = entry.begin().value();
        if (type == "int") {
            auto i = IntFromJson(value);
            if (!i) return bad + "holds " + JsonParser::Brief(value) + ", not a 32-bit integer";
            loaded.emplace(it.key(), *i);
        } else if (type == "float") {
            auto f = FloatFromJson(value);
            if (!f) return bad + "holds " + JsonParser::Brief(value) + ", not a float";
            loaded.emplace(it.key(), *f);
        } else if (type == "string") {
            if (!value.is_string()) return bad + "holds " + JsonParser::Brief(value) + ", not a string";
            loaded.emplace(it.key(), value.get<std::string>());
        } else {
            return bad + "has unknown type \"" + type + "\"";
        }
    }
    out = std::move(loaded);
    return std::nullopt;
}

// Each value is wrapped with its type, as in "lives": {"int": 3}, so that int 1 and float 1 stay
// apart on reload. Entries come out sorted by key, so equal stores give equal text.
std::string SerializeStore(const Entries& entries) {
    json items = json::object();
    for (const auto& [key, value] : entries) items[key] = {{TypeName(value), ValueToJson(value)}};
    json doc = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(items)}};
    // Text that is not UTF-8 cannot go into JSON; it is stored with replacement characters
    // rather than losing the whole save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames a damaged store out of the way under a name no earlier one has (the first free
// ".damaged-N", so that runs stay repeatable: no clock in the name). Never deletes it.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    if (AtomicFileFaults::ShouldFailMoveAside()) {
        error = std::strerror(EROFS);
        return false;
    }
    for (int n = 1; n <= 10000; ++n) {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        // The flag makes the test for a free name and the rename a single step, so an earlier copy
        // cannot be overwritten; EEXIST moves on to the next number.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            aside = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // These two codes are taken to mean that the flag is not supported, which leads to the
        // separate check and rename below. Other errors end the search.
        if (errno != EINVAL && errno != ENOSYS) {
            error = std::strerror(errno);
            return false;
        }
        // The file system cannot refuse to overwrite by itself.
        if (PathExists(candidate)) continue;
        if (std::rename(path.c_str(), candidate.c_str()) == 0) {
            aside = candidate;
            return true;
        }
        error = std::strerror(errno);
        return false;
    }
    error = "too many earlier damaged copies";
    return false;
}

void TraceSet(std::string_view key, const Value& value) {
    if (!Trace::enabled()) return;
    Trace::Event("pref_set", {{"key", key}, {"type", TypeName(value)}, {"value", ValueToJson(value)}});
}

void Set(std::string_view key, Value value) {
    // Traced before the comparison, so setting an unchanged value shows in the trace though it
    // does not mark the store dirty.
    TraceSet(key, value);
    Store& store = TheStore();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        store.entries.emplace(std::string(key), std::move(value));
        store.dirty = true;
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
        store.dirty = true;
    }
}

template <typename T>
const T* Find(std::string_view key) {
    const Store& store = TheStore();
    auto it = store.entries.find(key);
    // Null means either no such key or a value of another type. The pointer leads into the store,
    // so use it before that entry is changed or removed.
    return it == store.entries.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// Nothing is converted between types: a key saved with SetFloat gives defaultValue here. The other
// getters follow the same rule.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Looks at the key alone, so it can be true where GetInt falls back to its default because the
// value has another type.
bool PlayerPrefs::HasKey(std::string_view key) { return TheStore().entries.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Trace::enabled()) Trace::Event("pref_delete", {{"key", key}});
    Store& store = TheStore();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return;
    store.entries.erase(it);
    store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    if (Trace::enabled()) Trace::Event("pref_delete_all");
    Store& store = TheStore();
    if (store.entries.empty()) return;
    store.entries.clear();
    store.dirty = true;
}

// Writes whether or not the store is dirty. With no path there is nothing to write and the answer
// is true; after a false the entries are still in memory.
bool PlayerPrefs::Save() {
    Store& store = TheStore();
    if (store.path.empty()) return true;
    if (store.keepFile) return false;  // said once, at Open
    std::string error;
    const bool ok = WriteFileAtomic(store.path, SerializeStore(store.entries), &error);
    if (ok) store.dirty = false;
    if (Trace::enabled()) Trace::Event("prefs_save", {{"path", store.path}, {"ok", ok}});
    if (!ok) Debug::LogError("PlayerPrefs: could not save '" + store.path + "': " + error);
    return ok;
}

void PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    // Everything held so far is dropped, unsaved changes included.
    store = Store{};
    store.path = path;

    std::string why;
    bool missing = false;
    auto bytes = ReadFile(path, &why, &missing);
    if (!bytes && missing) return;  // first run
    if (!bytes) {
        // Not ours to move or replace (a directory, a FIFO, a file we may not read): this run
        // keeps its settings in memory only, so that whatever is there survives.
        store.keepFile = true;
        Debug::LogWarning("PlayerPrefs: cannot read '" + path + "' (" + why +
                          "); starting with an empty store that this run will not save");
        return;
    }
    // ParseStore fills entries only on success, so after a problem the store is still empty, as
    // the warnings below say.
    auto problem = ParseStore(*bytes, store.entries);
    if (!problem) return;

    std::string aside, error;
    // Once the damaged file has moved, its name is free and later saves may write there. If it
    // stayed, keepFile makes Save refuse.
    if (MoveAside(path, aside, error)) {
        Debug::LogWarning("PlayerPrefs: '" + path + "' is damaged (" + *problem + "); kept as '" + aside +
                          "', starting with an empty store");
    } else {
        store.keepFile = true;
        Debug::LogWarning("PlayerPrefs: '" + path + "' is damaged (" + *problem +
                          ") and could not be moved aside (" + error +
                          "); starting with an empty store that this run will not save");
    }
}

// Runs the same parser as Open on a separate map, so the live store is untouched. canonical gets
// the text Save would write for these entries, and is left alone when there is a problem.
std::optional<std::string> PlayerPrefs::Check(std::string_view bytes, std::string* canonical) {
    Entries entries;
    auto problem = ParseStore(bytes, entries);
    if (!problem && canonical) *canonical = SerializeStore(entries);
    return problem;
}

// Saves only pending changes, and does not report the outcome to the caller. The entries stay
// readable in memory, but with the path cleared later saves write nothing.
void PlayerPrefs::Close() {
    Store& store = TheStore();
    if (store.dirty) Save();
    store.path.clear();
    store.dirty = false;
    store.keepFile = false;
}

// Drops entries, path and flags without saving, so pending changes are lost.
void PlayerPrefs::ResetForTests() { TheStore() = Store{}; }

// Gives bare values without their types: a float infinity comes out as the text "inf", just as a
// string holding that text would.
nlohmann::json PlayerPrefs::Snapshot() {
    json snapshot = json::object();
    for (const auto& [key, value] : TheStore().entries) snapshot[key] = ValueToJson(value);
    return snapshot;
}

}  // namespace engine
