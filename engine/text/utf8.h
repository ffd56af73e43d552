#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 text by code points. Bytes that do not form valid UTF-8 (a stray continuation
// byte, a truncated or overlong sequence, a surrogate, anything above U+10FFFF) each
// read as U+FFFD, so every function here takes any byte string and returns valid UTF-8.
namespace utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Decodes the code point at `offset`; returns its byte length (at least 1, 0 at the end).
size_t Decode(std::string_view text, size_t offset, char32_t& codePoint);
// Appends one code point; one that cannot be encoded becomes U+FFFD.
void Append(std::string& out, char32_t codePoint);

std::vector<char32_t> CodePoints(std::string_view text);
std::string FromCodePoints(const std::vector<char32_t>& codePoints);

// Number of code points.
size_t Length(std::string_view text);
// Number of UTF-16 code units, the length the original strings report.
size_t Utf16Length(std::string_view text);
bool IsValid(std::string_view text);
// The text with invalid bytes replaced, otherwise unchanged.
std::string Sanitize(std::string_view text);

// Code points in reverse order. Unlike reversing UTF-16 units, a character outside the
// basic plane stays whole.
std::string Reverse(std::string_view text);

// Simple (one code point to one code point) case mapping from the Unicode tables, as
// the original's culture-independent mapping: Cyrillic, Greek and accented Latin map;
// scripts without case (CJK, Arabic) pass through; ß stays ß.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Calls fn(codePoint) for each code point, in order.
template <class F> void ForEach(std::string_view text, F&& fn) {
    char32_t c;
    for (size_t i = 0, n = 0; (n = Decode(text, i, c)) != 0; i += n) fn(c);
}

}  // namespace utf8
}  // namespace engine
