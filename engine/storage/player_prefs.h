#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's key-value store. Each key holds one typed value (int, float or string); a Get of
// another type, or of a key never written, returns the default. Writes are seen at once by
// every later read; they reach storage on Save and at a clean exit (Close).
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the whole store to its file. False (and an error logged) when it could not; the
    // values in memory are kept either way. Without a file (tests) it writes nothing.
    static bool Save();

    // Start of a run: the store becomes the file's contents. A missing file is an empty store;
    // a damaged or foreign one is reported once, kept aside beside it, and replaced by an empty one.
    // A file that cannot be read (or a damaged one that cannot be kept aside) is reported once
    // and left as it is: the run starts empty and never writes over it (Save returns false).
    static void Open(const std::string& path);
    // Clean exit: saves if anything changed since the last load or save, then lets go of the
    // file. The values stay readable (the state dump comes after it).
    static void Close();
    // An empty store tied to no file.
    static void ResetForTests();
    // The whole store as {key: value}.
    static nlohmann::json Snapshot();

    // The file format on its own (tools, tests): what is wrong with `bytes` as a store, or
    // nothing, and then the store as Save would write it.
    static std::optional<std::string> Check(std::string_view bytes, std::string* canonical = nullptr);
};

}  // namespace engine
