/*
 * Turns doubles into text with std::to_chars, which ignores the C locale. Grouped and Percent
 * build on Fixed, adding commas to its result or scaling the value before it, while General
 * chooses between fixed and scientific notation from the rounded exponent. Composite walks a
 * format string and hands each placeholder to one of these four. Nothing is kept between calls.
 */
#include "engine/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Past this many decimals a double carries nothing more; it also bounds the buffer.
constexpr int kMaxDecimals = 20;
// Fixed notation of values up to 1e308 with 20 decimals fits.
constexpr size_t kBufferSize = 400;

// True means `out` holds the finished text and the caller must return it; for a finite value `out`
// is left untouched.
bool NonFinite(double value, std::string& out) {
    if (std::isnan(value)) out = "NaN";
    else if (std::isinf(value)) out = value > 0 ? "Infinity" : "-Infinity";
    else return false;
    return true;
}

// Looks at the rounded text, not the value: -0.04 at one decimal comes out as "-0.0" and turns
// into "0.0", while "-0.1" keeps its sign.
std::string DropNegativeZero(std::string text) {
    if (!text.empty() && text[0] == '-' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; }))
        text.erase(0, 1);
    return text;
}

// Expects finite, non-empty text, since it reads the first character and counts everything before
// the point as digits.
std::string GroupThousands(const std::string& fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t point = fixed.find('.');
    size_t end = point == std::string::npos ? fixed.size() : point;
    std::string out = fixed.substr(0, start);
    for (size_t i = start; i < end; ++i) {
        // A comma goes in when the integer digits left, this one included, are a multiple of
        // three: "1234.5" has end 4, so it lands at i = 1 and gives "1,234.5". Testing i > start
        // keeps "123" from becoming ",123".
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += fixed[i];
    }
    return out + fixed.substr(end);
}

std::string TrimZeros(std::string digits) {
    // Without a point the trailing zeros carry value: "100" must not shrink to "1".
    if (digits.find('.') == std::string::npos) return digits;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

}  // namespace

std::string NumberFormat::Fixed(double value, int decimals) {
    std::string out;
    if (NonFinite(value, out)) return out;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    char buffer[kBufferSize];
    // The longest result, 309 integer digits with a sign, a point and 20 decimals, is 331
    // characters, so the buffer cannot run out.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return DropNegativeZero(std::string(buffer, result.ptr));
}

std::string NumberFormat::Grouped(double value, int decimals) {
    std::string fixed = Fixed(value, decimals);
    // The letters would otherwise be grouped like digits, giving "In,fin,ity".
    if (std::isnan(value) || std::isinf(value)) return fixed;
    return GroupThousands(fixed);
}

// The sign is added to whatever Fixed returns, so NaN reads "NaN%".
std::string NumberFormat::Percent(double fraction, int decimals) { return Fixed(fraction * 100.0, decimals) + "%"; }

std::string NumberFormat::General(double value, int significantDigits) {
    std::string out;
    if (NonFinite(value, out)) return out;
    // Negative zero compares equal to 0 and so also reads "0".
    if (value == 0) return "0";
    int digits = std::clamp(significantDigits, 1, 17);
    // The scientific form gives the decimal exponent after rounding to `digits`.
    char buffer[kBufferSize];
    // One digit stands before the point, hence digits - 1 decimals. At 7 digits 9999999.6 rounds
    // up to 1.000000e+07, so its exponent is 7 and it ends as "1E+07".
    auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    // A copy, because the fixed form below reuses the buffer.
    std::string s(buffer, sci.ptr);
    size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    if (exponent > -5 && exponent < digits) {
        // Keeps the same count of significant digits: 59.5 at 7 digits has exponent 1, so 5
        // decimals give "59.50000", trimmed to "59.5".
        auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                   std::max(0, digits - 1 - exponent));
        return DropNegativeZero(TrimZeros(std::string(buffer, fixed.ptr)));
    }
    std::string mantissa = TrimZeros(s.substr(0, e));
    std::string exp = std::to_string(std::abs(exponent));
    // The exponent has at least two digits: 7 becomes "07", 100 stays as it is.
    if (exp.size() < 2) exp = "0" + exp;
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + exp;
}

std::string NumberFormat::Composite(std::string_view format, double argument) {
    std::string out;
    // Each step consumes at least one character, so the walk ends.
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError("Input string was not in a correct format: a lone '}' in \"" + std::string(format) + "\"");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            throw FormatError("Input string was not in a correct format: an unclosed '{' in \"" + std::string(format) + "\"");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view index = item.substr(0, item.find(':'));
        // The index must be exactly "0", so spaces or an alignment such as "{0,5}" are refused.
        if (index != "0")
            throw FormatError("Index (zero based) must be 0 in \"" + std::string(format) + "\": only one argument");
        // The item is now either "0" or starts with "0:", so the specifier begins at position 2; a
        // size of 2 means nothing follows the colon.
        std::string_view spec = item.size() > 2 ? item.substr(2) : std::string_view();
        if (item.size() == 2) throw FormatError("Format specifier was invalid: empty after ':' in \"" + std::string(format) + "\"");
        if (spec.empty()) {
            out += General(argument);
        } else {
            char kind = static_cast<char>(spec[0] & ~0x20);  // either case
            int precision = -1;
            if (spec.size() > 1) {
                int p = 0;
                auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
                // The number must use up the whole specifier, so "F1x" fails; from_chars accepts a
                // minus sign, hence the check for p < 0. Values up to 99 pass here and are clamped
                // later by Fixed or General.
                if (r.ec != std::errc() || r.ptr != spec.data() + spec.size() || p < 0 || p > 99)
                    throw FormatError("Format specifier was invalid: '" + std::string(spec) + "'");
                precision = p;
            }
            switch (kind) {
                case 'F': out += Fixed(argument, precision < 0 ? 2 : precision); break;
                case 'N': out += Grouped(argument, precision < 0 ? 2 : precision); break;
                case 'P': out += Percent(argument, precision < 0 ? 2 : precision); break;
                // Unlike the other kinds, an explicit 0 counts as no precision: "{0:G0}" uses 7
                // digits.
                case 'G': out += General(argument, precision <= 0 ? 7 : precision); break;
                default: throw FormatError("Format specifier was invalid: '" + std::string(spec) + "'");
            }
        }
        i = close + 1;
    }
    return out;
}

}  // namespace engine
