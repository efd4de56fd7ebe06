// Converted values are exact: every shown value is the exact result of the
// typed decimal and the unit's constants, rounded to its shown digits, with
// fifteen significant digits (trailing zeros dropped). Checked on worked
// cases where doubles cancel or round a half the wrong way, and on seeded
// random typed decimals against exact integer arithmetic written here: the
// temperatures by other formulas (K = (F + 459.67) x 5/9, F = K x 9/5 -
// 459.67), every factor of the other kinds as the literal that 1 converts to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "core/units/conversion.h"
#include "core/units/unit_catalogue.h"

namespace orrimax::units {
namespace {

__extension__ using Wide = __int128;

struct Worked {
    const char* name;
    const char* code;
    const char* typed;
    int row;
    const char* shown;
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.name; }

class WorkedValues : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedValues, ShowTheExactResult) {
    const Worked& w = GetParam();
    ResultList list;
    ASSERT_EQ(convert(w.code, w.typed, list), Shown::Units);
    EXPECT_EQ(list.cell(w.row, 1), w.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedValues,
    ::testing::Values(
        // Near a scale's zero the doubles cancel: 0.0100000000000477 and friends.
        Worked{"TriplePointKelvinToCelsius", "92", "273.16", 0, "0.01"},
        Worked{"TriplePointKelvinToFahrenheit", "92", "273.16", 1, "32.018"},
        Worked{"CelsiusJustAboveAbsoluteZero", "90", "-273.14", 2, "0.01"},
        Worked{"FahrenheitJustAboveFreezing", "91", "32.018", 0, "0.01"},
        Worked{"FahrenheitJustBelowFreezing", "91", "31.1", 0, "-0.5"},
        Worked{"CelsiusNearZeroFahrenheit", "90", "-18.15849", 1, "-0.685282"},
        Worked{"FahrenheitNearAbsoluteZero", "91", "-459.68", 2, "-0.00555555555555556"},
        // Three roundings of doubles reach the fifteenth digit: ...445.
        Worked{"FifteenthDigitOfNinths", "91", "1738.786", 0, "948.214444444444"},
        Worked{"BodyTemperature", "91", "98.6", 0, "37"},
        Worked{"AbsoluteZeroFromFahrenheit", "91", "-459.67", 2, "0"},
        Worked{"AbsoluteZeroInFahrenheit", "92", "0", 1, "-459.67"},
        Worked{"EmptyFieldReadsZero", "91", "", 0, "-17.7777777777778"},
        Worked{"TextAfterTheNumber", "92", "273.16 K", 0, "0.01"},
        Worked{"OwnScaleShowsTheValue", "92", "273.16", 2, "273.16"},
        // A product near a half in its sixteenth digit: -12345344965.3281504.
        Worked{"HalfwayProductRoundsAway", "1", "-486037203.359376", 5, "-12345344965.3282"},
        Worked{"QuotientOfRepeatingDigits", "1", "24.42985", 3, "0.000385572127525253"},
        // Beyond the exact limits the doubles' result is shown.
        Worked{"TinyBeyondExactLimits", "90", "1e-50", 2, "273.15"},
        Worked{"HugeBeyondExactLimits", "90", "1e300", 1, "1.8e+300"},
        // Below the least normal double the subnormal holding a result keeps
        // fewer digits than are shown: 1e-320 m read 9.99988867182683e-321 m.
        Worked{"SubnormalMetersShowAsTyped", "8", "1e-320", 7, "1e-320"},
        Worked{"SubnormalNegativeMeters", "8", "-1e-320", 7, "-1e-320"},
        Worked{"SubnormalMetersInKilometers", "8", "1e-320", 8, "1e-323"},
        Worked{"SubnormalMetersInInches", "8", "1e-320", 0, "3.93701e-319"},
        Worked{"LeastSubnormalMeters", "8", "5e-324", 7, "5e-324"},
        Worked{"LeastSubnormalMetersInMillimeters", "8", "5e-324", 5, "5e-321"},
        Worked{"SubnormalMetersOfManyDigits", "8", "2.5e-310", 7, "2.5e-310"},
        Worked{"AstronomicalUnitsOfATinyLength", "8", "1e-300", 10, "6.68458e-312"},
        Worked{"LightYearsOfATinyLength", "8", "1e-300", 11, "1.05702e-316"},
        Worked{"SubnormalJoulesInElectronVolts", "88", "1e-320", 2, "6.25e-302"},
        // A result below half the least subnormal is 0, as the doubles give it.
        Worked{"BelowTheLeastSubnormalIsZero", "8", "5e-324", 8, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A shown decimal text as sign x digits x 10^place (of its last digit).
struct ShownDecimal {
    bool ok = false;
    int sign = 1;
    Wide digits = 0;
    int significant = 0;
    int place = 0;
};

ShownDecimal readShown(const std::string& text) {
    ShownDecimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.sign = -1;
        ++i;
    }
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') return d;
        d.digits = d.digits * 10 + (text[i] - '0');
        if (d.digits != 0) ++d.significant;
        if (point) --d.place;
    }
    if (i < text.size()) d.place += std::stoi(text.substr(i + 1));
    d.ok = true;
    return d;
}

Wide tenTo(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The temperature of n / 10^k on `from`'s scale on `to`'s scale, exactly: P / Q.
struct Exact {
    Wide p, q;
};

Exact exactConversion(int from, int to, std::int64_t n, int k) {
    const Wide s = tenTo(k);
    const Wide v = n;
    // In hundredths of a kelvin over 9 x 10^k: kelvins = kx / (900 x 10^k).
    Wide kx = 0;
    if (from == 0) kx = 900 * v + 9 * 27315 * s;      // C + 273.15
    else if (from == 1) kx = 500 * v + 5 * 45967 * s;  // (F + 459.67) x 5/9
    else kx = 900 * v;
    const Wide kq = 900 * s;
    if (to == 0) return {kx - 9 * 27315 * s, kq};  // K - 273.15
    if (to == 1) return {9 * kx - 5 * 45967 * 9 * s, 5 * kq};  // K x 9/5 - 459.67
    return {kx, kq};
}

// The power of ten of the fifteenth significant digit of a shown value.
int fifteenthPlace(const ShownDecimal& d) { return d.place + d.significant - 15; }

// |sign digits 10^place - p/q| <= 10^fifteenth / 2, in integers: the shown
// text is the exact value rounded to fifteen significant digits (trailing
// zeros dropped).
bool roundsToShown(const ShownDecimal& d, const Exact& x) {
    const int last = std::min(d.place, fifteenthPlace(d));
    const Wide signedDigits = d.sign * d.digits * tenTo(d.place - last);
    const Wide half = tenTo(fifteenthPlace(d) - last);
    Wide diff = 0, unit = 0;
    if (last <= 0) {
        diff = 2 * signedDigits * x.q - 2 * x.p * tenTo(-last);
        unit = half * x.q;
    } else {
        diff = 2 * signedDigits * x.q * tenTo(last) - 2 * x.p;
        unit = half * x.q * tenTo(last);
    }
    return (diff < 0 ? -diff : diff) <= unit;
}

std::string decimalText(std::int64_t n, int k) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (k > 0) {
        if (digits.size() <= static_cast<std::size_t>(k)) digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(k), ".");
    }
    return (n < 0 ? "-" : "") + digits;
}

TEST(ExactTemperatures, RandomTypedDecimalsShowTheirExactResult) {
    const char* codes[] = {"90", "91", "92"};
    std::mt19937_64 rng(20261215);
    std::uniform_int_distribution<int> places(0, 4);
    std::uniform_int_distribution<std::int64_t> anywhere(-10'000'000, 10'000'000);
    std::uniform_int_distribution<std::int64_t> near(-2000, 2000);
    std::uniform_int_distribution<int> which(0, 3);
    for (int i = 0; i < 20000; ++i) {
        const int k = places(rng);
        const Wide s = tenTo(k);
        // Near the zeros of the scales (0 C, 32 F, 0 K, 273.15 K) or anywhere.
        std::int64_t n = anywhere(rng);
        const int w = which(rng);
        if (w == 1) n = static_cast<std::int64_t>(27315 * s / 100) + near(rng);
        else if (w == 2) n = static_cast<std::int64_t>(32 * s) + near(rng);
        else if (w == 3) n = static_cast<std::int64_t>(-27315 * s / 100) + near(rng);
        const std::string typed = decimalText(n, k);
        for (int from = 0; from < 3; ++from) {
            ResultList list;
            ASSERT_EQ(convert(codes[from], typed, list), Shown::Units);
            for (int to = 0; to < 3; ++to) {
                const std::string& shown = list.cell(to, 1);
                const ShownDecimal d = readShown(shown);
                ASSERT_TRUE(d.ok) << typed << " " << codes[from] << " row " << to << ": " << shown;
                const Exact x = exactConversion(from, to, n, k);
                EXPECT_TRUE(roundsToShown(d, x)) << typed << " " << codes[from] << " row " << to << ": " << shown;
                EXPECT_LE(d.significant, 15) << shown;
            }
        }
    }
}

// Every factor of every unit kind: a random typed decimal of up to eight
// digits shows the exact product with the factor, which is what 1 converts to
// (cells whose 1 shows fifteen digits divide, and are left to the worked cases).
TEST(ExactValues, RandomTypedDecimalsShowTheirExactProducts) {
    std::mt19937_64 rng(1215);
    std::uniform_int_distribution<std::int64_t> mantissa(-99'999'999, 99'999'999);
    std::uniform_int_distribution<int> places(0, 12);
    for (const KindRow& kind : kinds()) {
        if (kind.use != KindUse::Units || kind.caption == "Temperature") continue;
        for (const UnitRow& unit : kind.rows) {
            if (unit.separator()) continue;
            ResultList ones;
            ASSERT_EQ(convert(unit.code, "1", ones), Shown::Units);
            for (int i = 0; i < 400; ++i) {
                const std::int64_t n = mantissa(rng);
                const int k = places(rng);
                const std::string typed = decimalText(n, k);
                ResultList list;
                ASSERT_EQ(convert(unit.code, typed, list), Shown::Units);
                for (int r = 0; r < static_cast<int>(kind.rows.size()); ++r) {
                    const ShownDecimal factor = readShown(ones.cell(r, 1));
                    if (kind.rows[static_cast<std::size_t>(r)].separator() || factor.significant >= 15) continue;
                    ASSERT_TRUE(factor.ok) << ones.cell(r, 1);
                    // The exact product n 10^-k x digits 10^place, and the shown
                    // value, both in units of the finer of their last places.
                    const Wide product = n * factor.sign * factor.digits;
                    const int place = factor.place - k;
                    const std::string& shown = list.cell(r, 1);
                    const ShownDecimal d = readShown(shown);
                    ASSERT_TRUE(d.ok) << shown;
                    const int finest = std::min({place, d.place, fifteenthPlace(d)});
                    const Wide exact = product * tenTo(place - finest);
                    const Wide seen = d.sign * d.digits * tenTo(d.place - finest);
                    const Wide miss = exact > seen ? exact - seen : seen - exact;
                    const std::string pair = typed + " " + std::string(unit.entry) + " -> row " + std::to_string(r);
                    // Within half a unit of the fifteenth digit.
                    EXPECT_TRUE(2 * miss <= tenTo(fifteenthPlace(d) - finest)) << pair << ": " << shown;
                    EXPECT_LE(d.significant, 15) << pair << ": " << shown;
                }
            }
        }
    }
}

// Typed values or results below the least normal double (about 2.2e-308):
// every factor of every unit kind shows the exact product to fifteen digits,
// where the subnormal holding either keeps fewer.
TEST(ExactValues, TinyTypedDecimalsShowTheirExactProducts) {
    std::mt19937_64 rng(1217);
    std::uniform_int_distribution<std::int64_t> mantissa(-99'999'999, 99'999'999);
    std::uniform_int_distribution<int> places(0, 8);
    std::uniform_int_distribution<int> powers(-318, -290);
    int checked = 0;
    for (const KindRow& kind : kinds()) {
        if (kind.use != KindUse::Units || kind.caption == "Temperature") continue;
        for (const UnitRow& unit : kind.rows) {
            if (unit.separator()) continue;
            ResultList ones;
            ASSERT_EQ(convert(unit.code, "1", ones), Shown::Units);
            for (int i = 0; i < 100; ++i) {
                const std::int64_t n = mantissa(rng);
                if (n == 0) continue;
                const int k = places(rng);
                const int power = powers(rng);
                const std::string typed = decimalText(n, k) + "e" + std::to_string(power);
                ResultList list;
                ASSERT_EQ(convert(unit.code, typed, list), Shown::Units);
                for (int r = 0; r < static_cast<int>(kind.rows.size()); ++r) {
                    const ShownDecimal factor = readShown(ones.cell(r, 1));
                    if (kind.rows[static_cast<std::size_t>(r)].separator() || factor.significant >= 15) continue;
                    ASSERT_TRUE(factor.ok) << ones.cell(r, 1);
                    const Wide product = n * factor.sign * factor.digits;
                    const int place = factor.place - k + power;
                    // Results within a few places of the least subnormal
                    // (4.9e-324) and far above the least normal double are left out.
                    int digits = 0;
                    for (Wide p = product < 0 ? -product : product; p != 0; p /= 10) ++digits;
                    const int magnitude = place + digits - 1;
                    if (magnitude < -320 || magnitude > -290) continue;
                    const std::string& shown = list.cell(r, 1);
                    const std::string pair = typed + " " + std::string(unit.entry) + " -> row " + std::to_string(r);
                    const ShownDecimal d = readShown(shown);
                    ASSERT_TRUE(d.ok && d.significant > 0) << pair << ": " << shown;
                    ASSERT_LT(std::abs(d.place - place), 30) << pair << ": " << shown;
                    const int finest = std::min({place, d.place, fifteenthPlace(d)});
                    const Wide exact = product * tenTo(place - finest);
                    const Wide seen = d.sign * d.digits * tenTo(d.place - finest);
                    const Wide miss = exact > seen ? exact - seen : seen - exact;
                    EXPECT_TRUE(2 * miss <= tenTo(fifteenthPlace(d) - finest)) << pair << ": " << shown;
                    EXPECT_LE(d.significant, 15) << pair << ": " << shown;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace orrimax::units
