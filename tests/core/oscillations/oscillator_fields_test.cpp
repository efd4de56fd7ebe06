// The oscillator's fields: the spring / pendulum choice, the ω, f and T
// cascade for the edits users make, and that every cascade ends with the
// three fields agreeing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/oscillations/oscillator_fields.h"

using namespace orrimax;
using namespace orrimax::oscillations;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

// Types `text` into a field one keystroke at a time, as a user does.
void typeInto(OscillatorFields& fields, Field field, const std::string& text) {
    for (std::size_t n = 1; n <= text.size(); ++n) fields.edit(field, text.substr(0, n));
}

TEST(OscillatorFields, OpeningState) {
    OscillatorFields fields;
    EXPECT_FALSE(fields.parametersEnabled());
    EXPECT_EQ(fields.text(Field::Parameter1), "10");
    fields.open();
    EXPECT_EQ(fields.chosenRow(), 0);
    EXPECT_STREQ(fields.name1(), "k:");
    EXPECT_STREQ(fields.name2(), "M:");
    EXPECT_STREQ(fields.unit1(), "N/m");
    EXPECT_STREQ(fields.unit2(), "kg");
    EXPECT_TRUE(fields.parametersEnabled());
    EXPECT_EQ(fields.text(Field::Parameter1), "");
    EXPECT_EQ(fields.text(Field::Parameter2), "5");
    EXPECT_EQ(fields.text(Field::Omega), ".0");
    EXPECT_EQ(fields.text(Field::Frequency), ".0");
    EXPECT_EQ(fields.text(Field::Period), "∞");  // a standing oscillator never comes back
    EXPECT_EQ(fields.text(Field::Amplitude), "10");
    EXPECT_EQ(fields.text(Field::Phase), "0");
    EXPECT_EQ(fields.text(Field::Damping), "2");
}

struct EditCase {
    const char* name;
    int row;         // chooser row chosen after opening
    Field field;     // then typed into
    const char* typed;
    const char* omega;
    const char* frequency;
    const char* period;
    const char* typedFieldAfter;  // what the typed field shows at the end
};

const EditCase kEdits[] = {
    {"spring k 10", 0, Field::Parameter1, "10", "1.4142", ".2251", "4.4429", "10"},
    {"spring m 2 with k empty", 0, Field::Parameter2, "2", ".0", ".0", "∞", "2"},
    {"omega 2", 0, Field::Omega, "2", "2.0", ".3183", "3.1416", "2.0"},
    {"period 4", 0, Field::Period, "4", "1.5708", ".25", "4.0", "4.0"},
    {"frequency half", 0, Field::Frequency, ".5", "3.1416", ".5", "2.0", ".5"},
    {"omega minus 2", 0, Field::Omega, "-2", "-2.0", "-.3183", "-3.1416", "-2.0"},
    {"pendulum L 20", 1, Field::Parameter2, "20", ".7", ".1114", "8.976", "20"},
    {"period 45 typed digit by digit", 0, Field::Period, "45", ".1396", ".0222", "45.0", "45.0"},
    {"frequency 0", 0, Field::Frequency, "0", ".0", "0", "∞", "0"},
    {"frequency 7", 0, Field::Frequency, "7", "43.9823", "7.0", ".1429", "7.0"},
    // No real root: no number, not ω = ∞ and T = 0 from an empty text read as 0.
    {"spring k minus 10", 0, Field::Parameter1, "-10", "", "", "", "-10"},
    {"pendulum g minus 9.8", 1, Field::Parameter1, "-9.8", "", "", "", "-9.8"},
    // A zero typed with a minus sign is zero: a standing oscillator's period
    // is ∞ and a zero period's frequency ∞, as for "0" (these gave -∞).
    {"omega minus 0", 0, Field::Omega, "-0", "-0", ".0", "∞", "-0"},
    {"omega minus point 0", 0, Field::Omega, "-.0", "-.0", ".0", "∞", "-.0"},
    {"frequency minus 0", 0, Field::Frequency, "-0", ".0", "-0", "∞", "-0"},
    {"period 0", 0, Field::Period, "0", "∞", "∞", ".0", ".0"},
    {"period minus 0", 0, Field::Period, "-0", "∞", "∞", "-0", "-0"},
};

class Edits : public ::testing::TestWithParam<EditCase> {};

TEST_P(Edits, CascadeResult) {
    const EditCase& c = GetParam();
    OscillatorFields fields;
    fields.open();
    fields.choose(c.row);
    typeInto(fields, c.field, c.typed);
    EXPECT_EQ(fields.text(Field::Omega), c.omega);
    EXPECT_EQ(fields.text(Field::Frequency), c.frequency);
    EXPECT_EQ(fields.text(Field::Period), c.period);
    EXPECT_EQ(fields.text(c.field), c.typedFieldAfter);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Edits, ::testing::ValuesIn(kEdits), caseName);

// Edits of the two parameters, one after the other: ω shows √(k/m) (or
// √(g/L)) to its four decimals, and f and T follow from it.
struct ParameterCase {
    const char* name;
    int row;
    std::vector<std::pair<Field, const char*>> typed;  // in this order
    const char* omega;
    const char* frequency;
    const char* period;
};

const ParameterCase kParameterEdits[] = {
    // Worked down the cascade from rounded texts this drifted to ω 9.9997.
    {"k 100 then M 1", 0, {{Field::Parameter1, "100"}, {Field::Parameter2, "1"}}, "10.0", "1.5915", ".6283"},
    // And this to 6.4569.
    {"pendulum L 0.235", 1, {{Field::Parameter2, "0.235"}}, "6.4577", "1.0278", ".973"},
    {"k 6.2832 over M 3", 0, {{Field::Parameter2, "3"}, {Field::Parameter1, "6.2832"}}, "1.4472", ".2303", "4.3416"},
    // 0 / 0 has no number, whichever is typed first (this gave ω ∞ or ω 0).
    {"k 0 then M 0", 0, {{Field::Parameter1, "0"}, {Field::Parameter2, "0"}}, "", "", ""},
    {"M 0 then k 0", 0, {{Field::Parameter2, "0"}, {Field::Parameter1, "0"}}, "", "", ""},
    // 0 over a negative mass is a standing oscillator like 0 over a positive
    // one: its period is ∞, not −∞ (this showed T = -∞).
    {"k empty over M minus 1", 0, {{Field::Parameter2, "-1"}}, ".0", ".0", "∞"},
    {"k 0 over M minus 2", 0, {{Field::Parameter1, "0"}, {Field::Parameter2, "-2"}}, ".0", ".0", "∞"},
    {"pendulum g 0 over L minus 3", 1, {{Field::Parameter1, "0"}, {Field::Parameter2, "-3"}}, ".0", ".0", "∞"},
};

class ParameterEdits : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterEdits, OmegaIsTheRootOfTheirQuotient) {
    const ParameterCase& c = GetParam();
    OscillatorFields fields;
    fields.open();
    fields.choose(c.row);
    for (const auto& [field, text] : c.typed) typeInto(fields, field, text);
    EXPECT_EQ(fields.text(Field::Omega), c.omega);
    EXPECT_EQ(fields.text(Field::Frequency), c.frequency);
    EXPECT_EQ(fields.text(Field::Period), c.period);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, ParameterEdits, ::testing::ValuesIn(kParameterEdits), caseName);

// Random sequences of parameter edits, typed a keystroke at a time; with
// `negatives`, either parameter is negative half of the time, and a negative
// quotient has no root: ω, f and T then show no number (empty), as 0 / 0 does.
void randomParameterEdits(unsigned seed, bool negatives) {
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int n = 0; n < 300; ++n) {
        OscillatorFields fields;
        fields.open();
        fields.choose(n % 2);
        for (int edit = 0; edit < 4; ++edit) {
            const Field field = edit % 2 == 0 ? Field::Parameter1 : Field::Parameter2;
            double value = std::exp(uniform(std::log(0.01), std::log(1000)));
            if (negatives && uniform(0, 1) < 0.5) value = -value;
            typeInto(fields, field, toText(value));
            const double k = parseNumber(fields.text(Field::Parameter1)), m = parseNumber(fields.text(Field::Parameter2));
            const double omega = std::sqrt(k / m);
            EXPECT_EQ(fields.text(Field::Omega), derivedText(omega)) << k << " / " << m;
            EXPECT_EQ(fields.text(Field::Frequency), derivedText(omega / kTwoPi)) << k << " / " << m;
            EXPECT_EQ(fields.text(Field::Period), derivedText(kTwoPi / omega)) << k << " / " << m;
        }
    }
}

TEST(OscillatorFieldsProperty, AfterAnyParameterEditOmegaFAndTFollowTheParameters) { randomParameterEdits(7, false); }

TEST(OscillatorFieldsProperty, ParametersOfEitherSignGiveTheRootOrNoNumber) { randomParameterEdits(11, true); }

TEST(OscillatorFields, SpringKTenMassFive) {
    OscillatorFields fields;
    fields.open();
    typeInto(fields, Field::Parameter1, "10");
    EXPECT_EQ(fields.text(Field::Omega), "1.4142");
    EXPECT_EQ(fields.text(Field::Frequency), ".2251");
    EXPECT_EQ(fields.text(Field::Period), "4.4429");
}

TEST(OscillatorFields, PendulumThenSpringAgain) {
    OscillatorFields fields;
    fields.open();
    fields.choose(1);
    EXPECT_STREQ(fields.name1(), "g:");
    EXPECT_STREQ(fields.name2(), "L:");
    EXPECT_STREQ(fields.unit1(), "m/s²");
    EXPECT_STREQ(fields.unit2(), "m");
    EXPECT_STREQ(fields.dampingUnit(), "m/s");  // the decay rate b/2L
    EXPECT_EQ(fields.text(Field::Parameter1), "9.8");
    EXPECT_EQ(fields.text(Field::Omega), "1.4");
    EXPECT_EQ(fields.text(Field::Frequency), ".2228");
    EXPECT_EQ(fields.text(Field::Period), "4.488");
    fields.choose(0);
    EXPECT_STREQ(fields.dampingUnit(), "kg/s");
    EXPECT_EQ(fields.text(Field::Parameter1), "");
    EXPECT_EQ(fields.text(Field::Parameter2), "5");
    EXPECT_EQ(fields.text(Field::Omega), ".0");
    EXPECT_EQ(fields.text(Field::Frequency), ".0");
    EXPECT_EQ(fields.text(Field::Period), "∞");
}

TEST(OscillatorFields, AmplitudePhaseAndDampingChangeNothingElse) {
    OscillatorFields fields;
    fields.open();
    typeInto(fields, Field::Parameter1, "10");
    for (Field f : {Field::Amplitude, Field::Phase, Field::Damping}) {
        fields.edit(f, "3");
        EXPECT_EQ(fields.cascadeWrites(), 0);
        EXPECT_EQ(fields.text(Field::Omega), "1.4142");
    }
}

TEST(OscillatorFields, WithNoChooserRowOnlyTheMassWritesOmega) {
    OscillatorFields fields;  // not opened: no row yet
    fields.edit(Field::Parameter1, "20");
    EXPECT_EQ(fields.text(Field::Omega), "");
    EXPECT_EQ(fields.cascadeWrites(), 0);
    fields.edit(Field::Parameter2, "4");
    EXPECT_EQ(fields.text(Field::Omega), ".0");
}

// Whether ω, f and T, as shown, can belong to one oscillation: some f lies
// within half a unit of the last shown decimal of f, of ω / 2π and of 1 / T.
// An infinite period goes with f = 0. Parameters with no root (a negative
// quotient, 0 / 0) leave all three with no number, and empty.
bool agree(const OscillatorFields& fields) {
    const double h = 0.00005 * (1 + 1e-9);
    const double inf = std::numeric_limits<double>::infinity();
    const double f = fields.value(Field::Frequency), w = fields.value(Field::Omega);
    const Field derived[] = {Field::Omega, Field::Frequency, Field::Period};
    if (std::any_of(std::begin(derived), std::end(derived), [&](Field d) { return std::isnan(fields.value(d)); }))
        return std::all_of(std::begin(derived), std::end(derived),
                           [&](Field d) { return std::isnan(fields.value(d)) && fields.text(d).empty(); });
    double lo = std::max(f - h, (w - h) / kTwoPi), hi = std::min(f + h, (w + h) / kTwoPi);
    if (std::isinf(fields.value(Field::Period))) {
        lo = std::max(lo, 0.0);
        hi = std::min(hi, 0.0);
    } else {
        const double T = fields.value(Field::Period);
        double a = -inf, b = inf;  // 1/T over [T − h, T + h]
        if (T - h > 0 || T + h < 0) {
            a = std::min(1 / (T - h), 1 / (T + h));
            b = std::max(1 / (T - h), 1 / (T + h));
        }
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    }
    return lo <= hi + 1e-15;
}

struct AgreementCase {
    const char* name;
    Field field;
};

const AgreementCase kFieldsTyped[] = {
    {"k", Field::Parameter1}, {"m", Field::Parameter2}, {"period", Field::Period},
    {"frequency", Field::Frequency}, {"omega", Field::Omega},
};

const char* const kTexts[] = {"1",    "2",      "4",   "10",    "0.5",  ".0225",  "3.3333", "7",     "12.5",
                              "100",  "1e4",    "0",   "-",     "-3",   "0.0001", "abc",    "2.00004", "1e-9",
                              "9999", "0.3183", "1e300", "-0.25", "6.2832"};

class Agreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(Agreement, EveryCascadeEndsAgreeing) {
    const Field field = GetParam().field;
    for (int row : {0, 1}) {
        for (const char* text : kTexts) {
            OscillatorFields fields;
            fields.open();
            fields.choose(row);
            fields.edit(Field::Parameter2, "3");
            for (std::size_t n = 1; n <= std::string(text).size(); ++n) {
                fields.edit(field, std::string(text).substr(0, n));
                // Bounded: a cascade with no end would run far past this.
                EXPECT_LE(fields.cascadeWrites(), 64) << text;
            }
            const bool ok = agree(fields);
            EXPECT_TRUE(ok) << "typed " << text << " (row " << row << "): omega " << fields.text(Field::Omega)
                            << ", f " << fields.text(Field::Frequency) << ", T " << fields.text(Field::Period);
            for (Field f : {Field::Omega, Field::Frequency, Field::Period})
                EXPECT_EQ(fields.text(f).find_first_of("NI"), std::string::npos) << fields.text(f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Agreement, ::testing::ValuesIn(kFieldsTyped), caseName);

}  // namespace

// A worked-out value of 2^53 or more is a whole double holding some
// seventeen digits: it is written with those digits and then zeros, not as
// its binary value written out (k 2e40 over M 1 gave ω
// "141421356237309509632.0" for √2e40 = 141421356237309504880.2).
TEST(OscillatorFields, LongDerivedValuesShowTheDigitsTheirDoublesCarry) {
    const std::pair<double, const char*> rows[] = {
        {1.23456789e20, "123456789000000000000.0"},
        {-2.5e17, "-250000000000000000.0"},
        {std::sqrt(2e40), "141421356237309510000.0"},
        {9007199254740991.0, "9007199254740991.0"},  // below 2^53: as before
        {123.456, "123.456"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(derivedText(value), text) << value;
    OscillatorFields fields;
    fields.open();
    typeInto(fields, Field::Parameter1, "2e40");
    typeInto(fields, Field::Parameter2, "1");
    EXPECT_EQ(fields.text(Field::Omega), "141421356237309510000.0");
    EXPECT_EQ(fields.text(Field::Frequency), "22507907903927652000.0");
    EXPECT_EQ(fields.value(Field::Omega), std::sqrt(2e40));
}
