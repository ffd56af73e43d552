#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Number-to-text for read-outs, the same on every machine: '.' as the decimal point and
// ',' between thousands whatever the C locale says.
class NumberFormat {
public:
    // `decimals` digits after the point, rounded to nearest ("60.0", "0.50"); a value that
    // rounds to zero shows no minus sign. NaN and the infinities read "NaN", "Infinity", "-Infinity".
    static std::string Fixed(double value, int decimals);
    // As Fixed, with ',' between groups of three integer digits ("1,234.5").
    static std::string Grouped(double value, int decimals);
    // The fraction times 100, fixed, then "%" ("45.0%" for 0.45 and 1 decimal).
    static std::string Percent(double fraction, int decimals);
    // The shortest text of at most `significantDigits` digits, as a float's plain ToString:
    // "60", "59.5", "0.001", "1E+07" (scientific once the exponent reaches the digit count
    // or drops below -4).
    static std::string General(double value, int significantDigits = 7);
    // A one-argument composite format: "{0}" (General), "{0:F1}", "{0:N0}", "{0:P1}", "{0:G3}",
    // with "{{" and "}}" for braces. Anything else throws FormatError, as the original's
    // formatter ends the calling callback.
    static std::string Composite(std::string_view format, double argument);
};

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
