#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Reads the data files the game is given (scenes, asset and build lists, input scripts,
// bindings, the preference store, the save file). Only regular files are read: a FIFO, a
// device or a directory under such a name is refused at once instead of blocking the open or
// reading for ever, and so is a file larger than the limit.
class TextFile {
public:
    static constexpr std::size_t kDefaultLimit = 64u << 20;
    // The whole file, or nothing with the reason in `why` ("not a regular file", the system's
    // error text). `missing` is set when the file does not exist.
    static std::optional<std::string> Read(const std::string& path, std::string& why,
                                           std::size_t limit = kDefaultLimit, bool* missing = nullptr);
};

}  // namespace engine
