/*
 * Pins the exact text that NumberFormat gives for doubles in fixed, grouped, percent, general and
 * composite form. Expected values sit in tables or single checks and are compared character for
 * character, so a change in rounding or sign handling shows up at once. The tests share no fixture
 * and can run in any order. The locale test alone changes process-wide state, and it must put that
 * state back before it ends.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

using namespace engine;

namespace {

// Ties go to the even digit: -3.25 is exact in binary and gives "-3.2". A negative count of
// decimals acts as zero, so 2.5 with -3 gives "2", and 40 decimals stop at 20. A result that
// rounds to zero loses its minus sign.
TEST(NumberFormat, FixedDecimals) {
    struct Row {
        double value;
        int decimals;
        const char* text;
    } rows[] = {
        {60.0, 1, "60.0"},          {59.94, 1, "59.9"},        {59.96, 1, "60.0"},
        {0.5, 2, "0.50"},           {1234.5678, 0, "1235"},    {-3.25, 1, "-3.2"},
        {-0.04, 1, "0.0"},          {-0.0, 0, "0"},            {1e6, 1, "1000000.0"},
        {2.5, -3, "2"},             {1.0 / 3.0, 40, "0.33333333333333331483"},
    };
    for (const auto& r : rows) EXPECT_EQ(NumberFormat::Fixed(r.value, r.decimals), r.text) << r.value;
    EXPECT_EQ(NumberFormat::Fixed(std::nan(""), 1), "NaN");
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<double>::infinity(), 1), "Infinity");
    EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<double>::infinity(), 1), "-Infinity");
    // The largest double has 309 integer digits, so with the point and two decimals the text is
    // 312 characters long.
    EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<double>::max(), 2).size(), 312u);
}

TEST(NumberFormat, GroupedAndPercent) {
    EXPECT_EQ(NumberFormat::Grouped(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(NumberFormat::Grouped(-1234, 0), "-1,234");
    EXPECT_EQ(NumberFormat::Grouped(999, 1), "999.0");
    EXPECT_EQ(NumberFormat::Percent(0.45, 1), "45.0%");
    EXPECT_EQ(NumberFormat::Percent(1.0, 0), "100%");
}

// Exponents start at 1e7 and at 0.00001, while 0.0001234 stays plain. Rounding to seven digits
// turns 59.9999962 into 60.00000, whose trailing zeros are then dropped.
TEST(NumberFormat, GeneralIsTheShortestTextOfSevenDigits) {
    struct Row {
        double value;
        const char* text;
    } rows[] = {
        {60, "60"},           {59.5, "59.5"},       {0.001, "0.001"},     {1.0f / 3.0f, "0.3333333"},
        {59.9999962, "60"},   {-2.5, "-2.5"},       {0, "0"},             {1e7, "1E+07"},
        {123456789, "1.234568E+08"}, {0.00001, "1E-05"}, {0.0001234, "0.0001234"},
    };
    for (const auto& r : rows) EXPECT_EQ(NumberFormat::General(r.value), r.text) << r.value;
    EXPECT_EQ(NumberFormat::General(3.14159, 3), "3.14");
}

TEST(NumberFormat, CompositeFormats) {
    EXPECT_EQ(NumberFormat::Composite("{0:F1} FPS", 59.96), "60.0 FPS");
    EXPECT_EQ(NumberFormat::Composite("{0:f2}", 1.005), "1.00");  // the binary value is below 1.005
    EXPECT_EQ(NumberFormat::Composite("FPS: {0}", 60), "FPS: 60");
    EXPECT_EQ(NumberFormat::Composite("{0:N0} pts", 12345), "12,345 pts");
    EXPECT_EQ(NumberFormat::Composite("{0:P0}", 0.5), "50%");
    // Doubled braces are literals, so this reads as an opening brace, the holder {0:F0}, and a
    // closing brace.
    EXPECT_EQ(NumberFormat::Composite("{{{0:F0}}}", 7), "{7}");
    EXPECT_EQ(NumberFormat::Composite("{0} and {0:F1}", 2), "2 and 2.0");
    EXPECT_EQ(NumberFormat::Composite("no argument", 2), "no argument");
    for (const char* bad : {"{1}", "{0", "}", "{0:X}", "{0:F}x{0:Fa}", "{0:}", "{0,5}", "{}", "{0:F100}"})
        EXPECT_THROW(NumberFormat::Composite(bad, 1), FormatError) << bad;
}

// The read-outs follow neither the C locale nor the C++ global locale.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, IndependentOfTheLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returns.
    std::string savedC = std::setlocale(LC_ALL, nullptr) ? std::setlocale(LC_ALL, nullptr) : "C";
    // The locale takes ownership of the facet, so nothing here deletes it.
    std::locale savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // A decimal-comma C locale where the machine has one (CI machines often have none).
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    EXPECT_EQ(NumberFormat::Fixed(60.0, 1), "60.0");
    EXPECT_EQ(NumberFormat::General(59.5), "59.5");
    EXPECT_EQ(NumberFormat::Grouped(1234.5, 1), "1,234.5");
    EXPECT_EQ(NumberFormat::Composite("{0:F2}", 0.25), "0.25");
    // The C++ locale goes back first, since setting a named global locale also sets the C locale;
    // the saved C locale then has the last word.
    std::locale::global(savedCpp);
    std::setlocale(LC_ALL, savedC.c_str());
}

}  // namespace
