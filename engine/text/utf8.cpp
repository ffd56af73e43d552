/*
 * Reads and writes UTF-8 through two primitives over utf8proc: Decode takes one code point from
 * the bytes and Append encodes one, each substituting U+FFFD for what it cannot handle. The other
 * functions walk the text with Decode, mostly through ForEach, until it returns 0.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace engine::utf8 {

size_t Decode(std::string_view text, size_t offset, char32_t& codePoint) {
    // Zero is kept for the end of the text, since the walking loops stop on it; a bad byte must
    // therefore return 1.
    if (offset >= text.size()) return 0;
    utf8proc_int32_t c = -1;
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
    utf8proc_ssize_t n = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &c);
    if (n <= 0 || c < 0) {
        // One replacement per bad byte keeps the walk moving forward.
        codePoint = kReplacement;
        return 1;
    }
    codePoint = static_cast<char32_t>(c);
    return static_cast<size_t>(n);
}

void Append(std::string& out, char32_t codePoint) {
    // Surrogates such as U+D800 and values above U+10FFFF fail this check; what remains needs at
    // most the 4 bytes of the buffer.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = kReplacement;
    utf8proc_uint8_t buffer[4];
    utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    ForEach(text, [&](char32_t c) { out.push_back(c); });
    return out;
}

std::string FromCodePoints(const std::vector<char32_t>& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    ForEach(text, [&](char32_t) { ++n; });
    return n;
}

size_t Utf16Length(std::string_view text) {
    size_t n = 0;
    // Code points above U+FFFF need a surrogate pair: U+1F600 adds 2 here but 1 in Length.
    ForEach(text, [&](char32_t c) { n += c > 0xFFFF ? 2 : 1; });
    return n;
}

bool IsValid(std::string_view text) {
    char32_t c;
    // A U+FFFD really present in the text decodes to the same value as an error, so its bytes
    // decide: only EF BF BD is valid.
    for (size_t i = 0, n = 0; (n = Decode(text, i, c)) != 0; i += n)
        if (c == kReplacement && text.compare(i, n, "\xEF\xBF\xBD") != 0) return false;
    return true;
}

std::string Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    return FromCodePoints(CodePoints(text));
}

std::string Reverse(std::string_view text) {
    std::vector<char32_t> cps = CodePoints(text);
    std::string out;
    out.reserve(text.size());
    // Testing before the decrement lets the unsigned index reach 0 and skips the loop for empty
    // text.
    for (size_t i = cps.size(); i-- > 0;) Append(out, cps[i]);
    return out;
}

namespace {
template <class Map> std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    ForEach(text, [&](char32_t c) { Append(out, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c)))); });
    return out;
}
}  // namespace

std::string ToUpper(std::string_view text) {
    // The tables map ß to the capital ẞ, which the original leaves alone and our fonts lack.
    return MapCase(text, [](utf8proc_int32_t c) { return c == 0xDF ? c : utf8proc_toupper(c); });
}
std::string ToLower(std::string_view text) { return MapCase(text, utf8proc_tolower); }

}  // namespace engine::utf8
