// A bad value in a message: quoted whole when short, cut on a character boundary when long.
#include <gtest/gtest.h>

#include "engine/core/quoted_value.h"

using engine::QuotedValue;

TEST(QuotedValueTest, ShortWholeLongCutWithItsLength) {
    EXPECT_EQ(QuotedValue("Jmup"), "'Jmup'");
    EXPECT_EQ(QuotedValue(std::string(80, 'a')), "'" + std::string(80, 'a') + "'");
    EXPECT_EQ(QuotedValue(std::string(10u << 20, 'a')), "'" + std::string(80, 'a') + "...' (10485760 bytes)");
    // "é" is two bytes: a cut that would split the 41st is made before it.
    std::string accents;
    for (int i = 0; i < 60; ++i) accents += "\xc3\xa9";
    EXPECT_EQ(QuotedValue(accents, 81), "'" + accents.substr(0, 80) + "...' (120 bytes)");
}
