// One property over the whole catalogue: solve each equation for its default
// unknown from chosen inputs, then solve back for every other row from that
// result; each row must come back as the input it had, within single
// precision. The inputs are positive and angles lie between 0º and 90º, so
// formulas that pick the positive root or the principal angle still invert;
// the rows they cannot recover (a negative input, an angle past 90º) are the
// documented exceptions in each topic's tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula/catalogue.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {
namespace {

// Equations whose default unknown needs inputs inside its domain.
struct Override {
    const char* why;
    int topic, equation;
    std::array<const char*, kFieldCount> texts;  // nullptr keeps the general input
};
const Override kOverrides[] = {
    {"vfy² = viy² − 2g∆y stays positive", 1, 8, {"25.5", nullptr, nullptr, nullptr, nullptr}},
    {"sin θ = n₂/n₁ needs n₂ < n₁", 7, 1, {"3.25", "2.5", nullptr, nullptr, nullptr}},
    {"sin θ = nλ/d needs nλ < d", 7, 3, {nullptr, nullptr, nullptr, "17.5", nullptr}},
};

// Inputs for row i: a spread of plain values; angles and speeds as fractions
// of c get values inside their ranges; a pre-filled constant keeps its text.
std::array<std::string, kFieldCount> inputsFor(int topic, const Equation& eq) {
    static const char* plain[kFieldCount] = {"2.5", "3.25", "5.5", "7.75", "11.5"};
    static const char* angles[kFieldCount] = {"20", "35", "50", "25", "40"};
    static const char* fractions[kFieldCount] = {"0.3", "0.45", "0.6", "0.2", "0.35"};
    std::array<std::string, kFieldCount> texts;
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string_view unit = eq.rows[i].unit;
        if (unit.find("º") != std::string_view::npos || unit.find("°") != std::string_view::npos)
            texts[i] = angles[i];
        else if (topic == 11 && unit == "c")
            texts[i] = fractions[i];
        else
            texts[i] = plain[i];
    }
    for (const Prefill& p : eq.prefills)
        if (p.row >= 0 && p.row < kFieldCount) texts[p.row] = std::string(p.text);
    for (const Override& o : kOverrides)
        if (o.topic == topic && o.equation == eq.index)
            for (int i = 0; i < kFieldCount; ++i)
                if (o.texts[i]) texts[i] = o.texts[i];
    return texts;
}

struct Row {
    int topic, equation, field;
    std::string name;
};

std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (int t = 0; t < kTopicCount; ++t)
        for (const Equation& eq : topicAt(t)->equations)
            if (eq.solvable())
                for (int f = 1; f <= eq.rowCount; ++f)
                    if (f != eq.defaultUnknown)
                        rows.push_back({t, eq.index, f,
                                        "t" + std::to_string(t) + "_eq" + std::to_string(eq.index) + "_row" +
                                            std::to_string(f)});
    return rows;
}

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class CatalogueRoundTrip : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueRoundTrip, SolvingBackRecoversTheInput) {
    const Row& r = GetParam();
    const Equation& eq = *equationAt(r.topic, r.equation);
    SCOPED_TRACE(std::string(eq.title));
    auto texts = inputsFor(r.topic, eq);
    const int u = eq.defaultUnknown;
    texts[u - 1] = "";
    const float forward = eq.resultFor(u, readFieldValues(texts));
    ASSERT_TRUE(std::isfinite(forward)) << "default unknown gave " << forward;

    const float typed = parseNumberF(texts[r.field - 1]);
    texts[u - 1] = toText(forward);
    texts[r.field - 1] = "";
    const float back = eq.resultFor(r.field, readFieldValues(texts));
    EXPECT_NEAR(back, typed, 2e-5 * std::fabs(typed)) << "row " << r.field << " from " << eq.rows[u - 1].label
                                                            << forward;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, CatalogueRoundTrip, ::testing::ValuesIn(allRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orrimax::formula
