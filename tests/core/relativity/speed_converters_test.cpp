// The two speed converters: m/s to fractions of c and back, as typed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/relativity/speed_converters.h"

using namespace orrimax::relativity;

namespace {

struct ConvertCase {
    const char* name;
    const char* typed;
    const char* expected;
};
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

const ConvertCase kToC[] = {
    {"light_speed_is_one", "299792458", "1.0"},
    {"half_light_speed", "149896229", ".5"},
    {"four_decimals_at_most", "2.5e8", ".8339"},
    {"a_thousand_metres_per_second_rounds_to_zero", "1000", ".0"},
    {"empty_reads_zero", "", ".0"},
    {"not_a_number_reads_zero", "fast", ".0"},
    {"negative_keeps_its_sign", "-149896229", "-.5"},
    {"faster_than_light_converts_too", "599584916", "2.0"},
};

const ConvertCase kToMetres[] = {
    {"one_c", "1", "299792458.0"},
    {"a_tenth", "0.1", "29979245.8"},
    {"empty_reads_zero", "", ".0"},
    {"negative_keeps_its_sign", "-0.5", "-149896229.0"},
    {"trailing_text_is_ignored", "2c", "599584916.0"},
};

class ToCTest : public ::testing::TestWithParam<ConvertCase> {};
TEST_P(ToCTest, Converts) { EXPECT_EQ(metresPerSecondToC(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, ToCTest, ::testing::ValuesIn(kToC),
                         [](const auto& info) { return std::string(info.param.name); });

class ToMetresTest : public ::testing::TestWithParam<ConvertCase> {};
TEST_P(ToMetresTest, Converts) { EXPECT_EQ(cToMetresPerSecond(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, ToMetresTest, ::testing::ValuesIn(kToMetres),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
