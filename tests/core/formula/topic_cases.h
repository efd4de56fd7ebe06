#pragma once
// A table of solved cases for one formula topic: the five field texts of an
// equation, the row solved for, and the value expected.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "core/formula/catalogue.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula::topic_cases {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// How a case's result is compared.
enum class Match {
    Near,   // within 4 units in the last place of the float (worked numbers)
    Exact,  // bit for bit the float given (precision and order of operations)
};

struct Case {
    const char* name;
    int equation;
    int unknown;
    std::array<std::string, kFieldCount> fields;
    double expected;  // NaN: the result must be NaN; ±kInf: that infinity
    Match match = Match::Near;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline float solve(int topic, const Case& c) {
    const Equation* eq = equationAt(topic, c.equation);
    EXPECT_NE(eq, nullptr) << c.name;
    if (!eq) return 0.0f;
    EXPECT_TRUE(eq->solvable()) << c.name;
    return eq->resultFor(c.unknown, readFieldValues(c.fields));
}

inline void expectResult(int topic, const Case& c) {
    const float got = solve(topic, c);
    const float want = static_cast<float>(c.expected);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else if (c.match == Match::Exact || std::isinf(want)) {
        EXPECT_EQ(got, want);
    } else {
        EXPECT_FLOAT_EQ(got, want);
    }
}

inline std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// A result the typed decimals make exact, in any topic: bit for bit the
// float of that exact value.
struct TypedCase {
    const char* name;
    int topic, equation, unknown;
    std::array<std::string, kFieldCount> fields;
    double expected;  // the exact value of the typed decimals
};

inline void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

inline void expectTypedResult(const TypedCase& c) {
    const Equation* eq = equationAt(c.topic, c.equation);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->resultFor(c.unknown, readFieldValues(c.fields)), static_cast<float>(c.expected));
}

inline std::string typedCaseName(const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; }

// Whole numbers of the small units random typed fields are drawn in.
__extension__ using Whole = __int128;

// The decimal text of value · 10^-places, as a user types it.
inline std::string decimal(Whole value, int places) {
    Whole scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const Whole magnitude = value < 0 ? -value : value;
    char text[80];
    std::snprintf(text, sizeof text, "%s%lld.%0*lld", value < 0 ? "-" : "", static_cast<long long>(magnitude / scale),
                  places, static_cast<long long>(magnitude % scale));
    return text;
}

}  // namespace orrimax::formula::topic_cases
