#include "model/Coordinates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace norvik {
namespace {

TEST(Coordinates, TextHasTwoDecimalsWithHalvesAwayFromZero)
{
    struct Case {
        int units;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.00"},   {4, "0.03"},     {12, "0.08"},     {-4, "-0.03"},   {-12, "-0.08"},    {1, "0.01"},
        {-1, "-0.01"}, {3, "0.02"},     {40, "0.25"},     {80, "0.50"},    {159, "0.99"},     {160, "1.00"},
        {197, "1.23"}, {-800, "-5.00"}, {-1000, "-6.25"}, {1616, "10.10"}, {32767, "204.79"}, {-32768, "-204.80"},
    };
    for (const Case c : cases)
        EXPECT_EQ(CoordText(c.units), c.text) << c.units << " units";
    EXPECT_EQ(KmText(-1000), "-6.25");
}

TEST(Coordinates, TypedKilometresConvertExactly)
{
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {
        {"", 0},
        {"-", 0},
        {"0", 0},
        {"-0", 0},
        {"-5", -800},
        {"-5.5", -880},
        {"1.234", 197},
        {"0.01", 2},
        {"0.5", 80},
        {".5", 80},
        {"5.", 800},
        {"000001.50", 240},
        // 0.003125 km is exactly half a unit; a binary double would put it a hair off.
        {"0.003125", 1},
        {"-0.003125", -1},
        {"0.0031249999", 0},
        {"0.0009", 0},
        {"0.1", 16},
        {"0.7", 112},
        {"2.3", 368},
        {"-0.35", -56},
        // Beyond the 16-bit range the value stays at the end of the range.
        {"204.79375", 32767},
        {"204.8", 32767},
        {"204.80625", 32767},
        {"1000000", 32767},
        {"-204.8", -32768},
        {"-204.80625", -32768},
        {"-99999999999999999999", -32768},
    };
    for (const Case c : cases) {
        const auto value = CoordValue(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.units) << '"' << c.text << '"';
    }
}

TEST(Coordinates, TextsThatAreNotNumbersGiveNoValue)
{
    for (const char* text : {"1.2.3", "abc", ".", "-.", "1,5", "--5", "5-", "1 2", "0x10", "+", "1e"})
        EXPECT_FALSE(CoordValue(text).has_value()) << '"' << text << '"';
}

TEST(Coordinates, EveryUnitValueReadsBackFromItsTextWithinOneUnit)
{
    // Two decimals of a kilometre are 1.6 units, so the shown text gives back the nearest unit.
    for (int units = -32768; units <= 32767; ++units) {
        const auto value = CoordValue(CoordText(units));
        ASSERT_TRUE(value.has_value()) << units;
        ASSERT_LE(std::abs(*value - units), 1) << units << " shown as " << CoordText(units);
    }
}

} // namespace
} // namespace norvik
