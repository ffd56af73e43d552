#pragma once
// What every fuzz target shares: a quiet log and the game's own data files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The engine's log kept off standard error: hostile input makes it talk on every run.
void Quiet();
// A file of the game's scenes/ folder, whole.
std::string SourceFile(const std::string& relative);
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// A broken promise of the parser: reported as a crash, so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
