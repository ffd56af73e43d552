#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at path with bytes so that a crash or a full disk at any moment leaves
// either the old file or the new one, never a mix: the bytes go to a file made new at
// path + ".tmp" beside it (a link or file found under that name is unlinked first, never written
// through), are forced to storage, then renamed over the target. Missing parent directories are made.
// On failure the temporary is removed, the old file is untouched and error gets the reason.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, byte for byte; nothing when it cannot be opened or read, with the reason in
// `why` and `missing` set when there is no such file. Only regular files are read (a FIFO or a
// device is refused at once, never waited on).
std::optional<std::string> ReadFile(const std::string& path, std::string* why = nullptr, bool* missing = nullptr);

}  // namespace engine
