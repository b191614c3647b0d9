#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/setting_conversions.h"

namespace lajota {
namespace {

struct BoolCase {
    std::string text;
    bool expected;
};

TEST(textToLogical, AcceptsOnlyTrueVerdadeiroAndOneAfterTrimmingAndLowerCasing) {
    const BoolCase cases[] = {
        {"true", true}, {"TRUE", true},   {" Verdadeiro ", true}, {"\tverdadeiro", true},
        {"1", true},    {"  1  ", true},  {"False", false},       {"0", false},
        {"", false},    {"yes", false},   {"sim", false},         {"truee", false},
        {"1.0", false}, {"t rue", false}, {"2", false},           {"verdadeira", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textToLogical(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToBoolean, ReadsWordsInAnyCaseAndNumbersOtherTextIsOff) {
    const BoolCase cases[] = {
        {"True", true}, {"tRUE", true},  {"FALSE", false}, {" false ", false},    {"1", true},
        {"-1", true},   {"2.5", true},   {"0", false},     {"0.0", false},        {"-0", false},
        {" 7 ", true},  {"1e3", true},   {"0e5", false},   {"verdadeiro", false}, {"yes", false},
        {"", false},    {"1abc", false}, {"e5", false},    {".", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textToBoolean(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(LeadingInteger, ReadsTheLeadingNumberRoundedToNearest) {
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {" 7", 7},
        {"\t 7x", 7},
        {"2.6", 3},
        {"2.4", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"2.50001", 3},
        {".6", 1},
        {"-3", -3},
        {"-2.6", -3},
        {"+8", 8},
        {"-", 0},
        {"7 8", 7},
        {"1e3", 1},
        {"100", 100},
        {"0050", 50},
        {"a12", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647.9", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(IsNumberText, AcceptsOnlyWholeIntegers) {
    const BoolCase cases[] = {
        {"12", true},   {" 12 ", true},   {"-3", true},   {"+4", true},
        {"0", true},    {"12abc", false}, {"", false},    {"-", false},
        {"2.5", false}, {"1 2", false},   {"abc", false}, {" ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNumberText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(StoredTextForms, AreCapitalisedWordsAndPlainDecimals) {
    EXPECT_EQ(booleanText(true), "True");
    EXPECT_EQ(booleanText(false), "False");
    EXPECT_EQ(integerText(100), "100");
    EXPECT_EQ(integerText(4), "4");
    EXPECT_EQ(integerText(-5), "-5");
}

}  // namespace
}  // namespace lajota
