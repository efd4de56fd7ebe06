// The calculator's resultant where its vectors cancel: vectors that close a
// loop or meet their opposite give the zero vector, with no angle, and a
// resultant small beside its vectors shows the digits of the vectors as
// typed. Checked against sums in whole hundredths and components in long
// double, worked out here apart from the calculator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/vectors/vector_calculator.h"
#include "tests/core/vectors/hundredths.h"

using namespace orrimax;
using namespace orrimax::vectors;
using orrimax::testing::centsText;

namespace {

struct Typed {
    EntryMode mode;
    std::string first, second;  // magnitude and angle, or X and Y
    int quadrant;
    Reference reference;
};

// Types each vector into its own row, as the entry fields do.
void typeAll(VectorCalculator& c, const std::vector<Typed>& vectors) {
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const Typed& v = vectors[i];
        ASSERT_TRUE(c.select(static_cast<int>(i)));
        c.setMode(v.mode);
        c.setQuadrant(v.quadrant);
        c.setReference(v.reference);
        c.editField(0, v.first, v.second);
    }
}

void expectZeroVector(const CalculatorReadouts& r) {
    EXPECT_EQ(r.xSum, ".00");
    EXPECT_EQ(r.ySum, ".00");
    EXPECT_EQ(r.magnitude, "M = .00");
    EXPECT_EQ(r.angleFromHorizontal, kAnglePlaceholder);
    EXPECT_EQ(r.angleFromVertical, kAnglePlaceholder);
    EXPECT_EQ(r.angleFromOrigin, kAnglePlaceholder);
    EXPECT_TRUE(r.horizontalPicture.empty());
    EXPECT_FALSE(r.xSumNegative || r.ySumNegative);
}

// The vectors typed in a random order sum to the zero vector.
void expectZeroInAnyOrder(std::vector<Typed> vectors, std::mt19937& rng) {
    std::shuffle(vectors.begin(), vectors.end(), rng);
    VectorCalculator c;
    typeAll(c, vectors);
    expectZeroVector(c.readouts());
}

// Quadrant of a resultant off the axes, and its read-outs, from long double.
struct Expected {
    std::string xSum, ySum, magnitude, fromHorizontal, fromVertical, fromOrigin;
    bool nearTie = false;  // an angle within the float read-out's rounding of a shown half
};

const char* const kHorizontal[] = {"", "\u00BA North of East", "\u00BA North of West", "\u00BA South of West",
                                   "\u00BA South of East"};
const char* const kVertical[] = {"", "\u00BA East of North", "\u00BA West of North", "\u00BA West of South",
                                 "\u00BA East of South"};

bool nearHalf(long double value) {
    const long double f = std::fabs(value) * 100 - std::floor(std::fabs(value) * 100);
    return std::fabs(f - 0.5L) < 2e-3L;
}

Expected expected(long double x, long double y) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const int q = x > 0 ? (y > 0 ? 1 : 4) : (y > 0 ? 2 : 3);
    const long double t = std::atan(std::fabs(y / x)) * 180 / pi;  // inside the quadrant, from the x axis
    const long double origin = q == 1 ? t : q == 2 ? 180 - t : q == 3 ? 180 + t : 360 - t;
    Expected e;
    e.xSum = formatMask(static_cast<double>(x), "-#.00");
    e.ySum = formatMask(static_cast<double>(y), "-#.00");
    e.magnitude = "M = " + formatMask(static_cast<double>(std::sqrt(x * x + y * y)), "-#.00");
    e.fromHorizontal = "\u03B8 = " + formatMask(static_cast<double>(t), "#.00") + kHorizontal[q];
    e.fromVertical = "\u0278 = " + formatMask(static_cast<double>(90 - t), "#.00") + kVertical[q];
    e.fromOrigin = "\u03B8 = " + formatMask(static_cast<double>(origin), "#.00") + "\u00BA";
    e.nearTie = nearHalf(x) || nearHalf(y) || nearHalf(std::sqrt(x * x + y * y)) || nearHalf(t) || nearHalf(origin);
    return e;
}

void expectReadouts(const CalculatorReadouts& r, const Expected& e) {
    EXPECT_EQ(r.xSum, e.xSum);
    EXPECT_EQ(r.ySum, e.ySum);
    EXPECT_EQ(r.magnitude, e.magnitude);
    EXPECT_EQ(r.angleFromHorizontal, e.fromHorizontal);
    EXPECT_EQ(r.angleFromVertical, e.fromVertical);
    EXPECT_EQ(r.angleFromOrigin, e.fromOrigin);
}

// Worked rows: the zero vectors had float residues of about 1e-7 that were
// worded as a direction; the small resultants read 44.97º and 53.14º.
struct WorkedCase {
    const char* name;
    std::vector<Typed> vectors;
    const char* fromHorizontal;  // nullptr: the zero vector
    const char* fromOrigin;
};

class Worked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(Worked, Resultant) {
    const WorkedCase& w = GetParam();
    VectorCalculator c;
    typeAll(c, w.vectors);
    if (!w.fromHorizontal) {
        expectZeroVector(c.readouts());
        return;
    }
    EXPECT_EQ(c.readouts().angleFromHorizontal, w.fromHorizontal);
    EXPECT_EQ(c.readouts().angleFromOrigin, w.fromOrigin);
}

constexpr EntryMode kPolar = EntryMode::MagnitudeDirection;
constexpr EntryMode kXY = EntryMode::Components;
constexpr Reference kH = Reference::Horizontal;
constexpr Reference kV = Reference::Vertical;

INSTANTIATE_TEST_SUITE_P(
    Table, Worked,
    ::testing::Values(
        WorkedCase{"ten_at_thirty_and_its_opposite", {{kPolar, "10", "30", 1, kH}, {kPolar, "10", "30", 3, kH}}, nullptr, nullptr},
        WorkedCase{"east_and_west", {{kPolar, "10", "0", 1, kH}, {kPolar, "10", "0", 3, kH}}, nullptr, nullptr},
        WorkedCase{"opposite_from_the_other_axis", {{kPolar, "7.5", "25", 2, kH}, {kPolar, "7.5", "65", 4, kV}}, nullptr, nullptr},
        WorkedCase{"triangle_by_components",
                   {{kXY, "-5.12", "-2.16", 1, kH}, {kXY, "6.28", "9.48", 1, kH}, {kXY, "-1.16", "-7.32", 1, kH}},
                   nullptr, nullptr},
        WorkedCase{"both_ways_round", {{kPolar, "5", "90", 1, kH}, {kXY, "0", "-5", 1, kH}}, nullptr, nullptr},
        // Along an axis a vector by magnitude and direction is its magnitude
        // as typed, as a vector by components is its texts: 7.77 due south
        // and (0, 7.77) once left 7.77 less its float, 1.9e-8, worded as due north.
        WorkedCase{"due_south_and_up_by_components", {{kPolar, "7.77", "0", 3, kV}, {kXY, "0", "7.77", 1, kH}}, nullptr, nullptr},
        WorkedCase{"west_and_east_by_components", {{kPolar, "0.1", "0", 2, kH}, {kXY, "0.1", "", 1, kH}}, nullptr, nullptr},
        WorkedCase{"negative_magnitude_east_and_east_by_components",
                   {{kPolar, "-1000.01", "90", 4, kV}, {kXY, "1000.01", "0", 1, kH}}, nullptr, nullptr},
        // Forces in equilibrium at textbook angles: cos 60º is exactly one
        // half, so these close exactly; the direction's own rounding once
        // left a residue of about 1e-15 that was worded as a direction.
        WorkedCase{"three_forces_at_120_degrees",
                   {{kPolar, "10", "0", 1, kH}, {kPolar, "10", "60", 2, kH}, {kPolar, "10", "60", 3, kH}}, nullptr, nullptr},
        WorkedCase{"a_weight_on_two_ropes_at_30_degrees",
                   {{kPolar, "10", "90", 1, kH}, {kPolar, "10", "30", 3, kH}, {kPolar, "10", "30", 4, kH}}, nullptr, nullptr},
        WorkedCase{"two_ropes_from_the_vertical_and_a_pull",
                   {{kPolar, "5", "30", 2, kV}, {kPolar, "5", "30", 3, kV}, {kPolar, "5", "0", 1, kH}}, nullptr, nullptr},
        WorkedCase{"triangle_past_ninety_degrees",
                   {{kPolar, "10", "0", 1, kH}, {kPolar, "10", "120", 1, kH}, {kPolar, "10", "240", 1, kH}}, nullptr, nullptr},
        WorkedCase{"pentagon",
                   {{kPolar, "10", "0", 1, kH}, {kPolar, "10", "72", 1, kH}, {kPolar, "10", "144", 1, kH},
                    {kPolar, "10", "216", 1, kH}, {kPolar, "10", "288", 1, kH}}, nullptr, nullptr},
        WorkedCase{"hundredths_left_over", {{kXY, "1000.01", "0", 1, kH}, {kXY, "-1000", "0.01", 1, kH}},
                   "\u03B8 = 45.00\u00BA North of East", "\u03B8 = 45.00\u00BA"},
        WorkedCase{"opposites_and_a_small_vector",
                   {{kPolar, "300", "20", 1, kH}, {kPolar, "300", "20", 3, kH}, {kXY, "0.03", "-0.04", 1, kH}},
                   "\u03B8 = 53.13\u00BA South of East", "\u03B8 = 306.87\u00BA"}),
    [](const auto& info) { return std::string(info.param.name); });

// Regular polygons of equal vectors, each side typed in a random quadrant
// from a random axis, at angles a float holds exactly (quarter degrees): the
// sides close exactly, so always the zero vector.
TEST(Cancellation, RegularPolygonsByMagnitudeAndDirectionGiveTheZeroVector) {
    std::mt19937 rng(1216);
    const int sides[] = {3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 18, 20, 24};  // 360º / n in quarter degrees
    for (int round = 0; round < 400; ++round) {
        const int n = sides[rng() % std::size(sides)];
        const std::string m = centsText(1 + static_cast<std::int64_t>(rng() % 10000000));
        const std::int64_t start = static_cast<std::int64_t>(rng() % 1440);  // quarter degrees
        std::vector<Typed> vectors;
        for (int k = 0; k < n; ++k) {
            const std::int64_t phi = (start + k * 1440 / n) % 1440;  // quarter degrees from +x
            const int q = static_cast<int>(phi / 360) + 1;            // an axis goes to the quadrant it starts
            const std::int64_t inside = phi - 360 * (q - 1);          // 0 to 89.75º past the quadrant's first axis
            const bool vertical = rng() % 2 != 0;
            // Measured from the axis the quadrant starts at, or from the other one.
            const bool fromStart = (q % 2 == 1) != vertical;
            std::int64_t t = fromStart ? inside : 360 - inside;
            if (rng() % 4 == 0) {  // or as a direction in quadrant I, beyond 90º, from the x axis
                vectors.push_back({kPolar, m, centsText(25 * phi), 1, kH});
                continue;
            }
            vectors.push_back({kPolar, m, centsText(25 * t), q, vertical ? kV : kH});
        }
        SCOPED_TRACE(round);
        expectZeroInAnyOrder(vectors, rng);
    }
}

// A vector typed by magnitude along an axis, from either axis in any
// quadrant, and its opposite typed by components, in a random order: always
// the zero vector, whatever decimals the magnitude has.
TEST(Cancellation, AxisVectorsAndTheirOppositesByComponentsGiveTheZeroVector) {
    std::mt19937 rng(20261217);
    for (int round = 0; round < 400; ++round) {
        const std::int64_t cents = 1 + static_cast<std::int64_t>(rng() % 100000000);
        const std::string m = centsText(cents), minus = centsText(-cents);
        const int q = 1 + static_cast<int>(rng() % 4);
        const bool vertical = rng() % 2 != 0;
        const bool fromItsAxis = rng() % 2 != 0;  // 0º from the reference axis or 90º from it
        // The direction from +x: the quadrant's first or last axis.
        const int first = 90 * (q - 1), last = 90 * q % 360;
        const bool onFirst = (q % 2 == 1) != vertical ? fromItsAxis : !fromItsAxis;
        const int phi = onFirst ? first : last;
        const std::string zero = rng() % 2 != 0 ? "0" : "";
        const Typed opposite = phi == 0     ? Typed{kXY, minus, zero, 1, kH}
                               : phi == 90  ? Typed{kXY, zero, minus, 1, kH}
                               : phi == 180 ? Typed{kXY, m, zero, 1, kH}
                                            : Typed{kXY, zero, m, 1, kH};
        SCOPED_TRACE(::testing::Message() << round << ": " << m << " at " << phi);
        expectZeroInAnyOrder({{kPolar, m, fromItsAxis ? "0" : "90", q, vertical ? kV : kH}, opposite}, rng);
    }
}

// Random vectors typed by components, then one that closes the loop, in a
// random order: always the zero vector.
TEST(Cancellation, LoopsByComponentsGiveTheZeroVector) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<std::int64_t> value(-1000000, 1000000);  // hundredths
    for (int round = 0; round < 400; ++round) {
        const int n = 2 + static_cast<int>(rng() % 22);
        std::vector<Typed> vectors;
        std::int64_t sx = 0, sy = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const std::int64_t x = value(rng) / (rng() % 2 ? 1 : 1000), y = value(rng);
            sx += x;
            sy += y;
            vectors.push_back({kXY, centsText(x), centsText(y), 1, rng() % 2 ? kH : kV});
        }
        vectors.push_back({kXY, centsText(-sx), centsText(-sy), 1, kH});
        SCOPED_TRACE(round);
        expectZeroInAnyOrder(vectors, rng);
    }
}

// Random vectors by magnitude and direction, each with its opposite in the
// opposite quadrant from either axis, and loops by components among them.
TEST(Cancellation, OppositesByMagnitudeAndDirectionGiveTheZeroVector) {
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        std::vector<Typed> vectors;
        const int pairs = 1 + static_cast<int>(rng() % 10);
        for (int i = 0; i < pairs; ++i) {
            const std::string m = centsText(static_cast<std::int64_t>(rng() % 10000000));
            const int q = 1 + static_cast<int>(rng() % 4);
            const Reference r = rng() % 2 ? kH : kV;
            // The opposite: two quadrants on, measured from the same axis or
            // from the other one, its angle then 90º less the first (in
            // quarter degrees, so both angles are single-precision values).
            if (rng() % 2) {
                const std::string angle = centsText(static_cast<std::int64_t>(rng() % 9001));
                vectors.push_back({kPolar, m, angle, q, r});
                vectors.push_back({kPolar, m, angle, (q + 1) % 4 + 1, r});
            } else {
                const std::int64_t quarters = static_cast<std::int64_t>(rng() % 361);
                vectors.push_back({kPolar, m, centsText(25 * quarters), q, r});
                vectors.push_back({kPolar, m, centsText(9000 - 25 * quarters), (q + 1) % 4 + 1, r == kH ? kV : kH});
            }
        }
        if (rng() % 2) {
            vectors.push_back({kXY, "12.5", "-0.75", 1, kH});
            vectors.push_back({kXY, "-12.5", "0.75", 1, kH});
        }
        SCOPED_TRACE(round);
        expectZeroInAnyOrder(vectors, rng);
    }
}

// Random vectors and one that nearly closes the loop, typed in hundredths:
// the read-outs of the resultant against the exact sums in whole hundredths.
TEST(Cancellation, SmallResultantByComponentsKeepsItsDigits) {
    std::mt19937 rng(42);
    std::uniform_int_distribution<std::int64_t> value(-2000000, 2000000);
    std::uniform_int_distribution<std::int64_t> left(-50, 50);
    int checked = 0;
    for (int round = 0; round < 1000; ++round) {
        const int n = 2 + static_cast<int>(rng() % 22);
        std::vector<Typed> vectors;
        std::int64_t sx = 0, sy = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const std::int64_t x = value(rng), y = value(rng);
            sx += x;
            sy += y;
            vectors.push_back({kXY, centsText(x), centsText(y), 1, kH});
        }
        const std::int64_t ox = left(rng), oy = left(rng);
        if (ox == 0 || oy == 0) continue;
        vectors.push_back({kXY, centsText(ox - sx), centsText(oy - sy), 1, kH});
        std::shuffle(vectors.begin(), vectors.end(), rng);
        const Expected e = expected(ox / 100.0L, oy / 100.0L);
        if (e.nearTie) continue;
        VectorCalculator c;
        typeAll(c, vectors);
        SCOPED_TRACE(round);
        expectReadouts(c.readouts(), e);
        ++checked;
    }
    EXPECT_GT(checked, 800);
}

// Vectors by magnitude and direction nearly closed by one typed by
// components: against each vector resolved in long double from its
// single-precision fields through the direction table of its quadrant.
TEST(Cancellation, SmallResultantByMagnitudeAndDirectionKeepsItsDigits) {
    const long double pi = 3.141592653589793238462643383279502884L;
    std::mt19937 rng(1215);
    std::uniform_int_distribution<std::int64_t> offset(-50, 50);
    int checked = 0;
    for (int round = 0; round < 1000; ++round) {
        const int n = 1 + static_cast<int>(rng() % 12);
        std::vector<Typed> vectors;
        long double sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            const std::string m = centsText(static_cast<std::int64_t>(rng() % 2000000));
            const std::string a = centsText(static_cast<std::int64_t>(rng() % 9001));
            const int q = 1 + static_cast<int>(rng() % 4);
            const Reference r = rng() % 2 ? kH : kV;
            vectors.push_back({kPolar, m, a, q, r});
            const long double t = std::strtof(a.c_str(), nullptr);
            const long double horizontal[] = {t, 180 - t, 180 + t, 360 - t};
            const long double vertical[] = {90 - t, 90 + t, 270 - t, 270 + t};
            const long double phi = (r == kH ? horizontal : vertical)[q - 1] * pi / 180;
            const long double mf = std::strtof(m.c_str(), nullptr);
            sx += mf * std::cos(phi);
            sy += mf * std::sin(phi);
        }
        // The closing vector in hundredths, plus a small offset.
        const std::int64_t cx = std::llround(-sx * 100) + offset(rng), cy = std::llround(-sy * 100) + offset(rng);
        vectors.push_back({kXY, centsText(cx), centsText(cy), 1, kH});
        const long double x = sx + cx / 100.0L, y = sy + cy / 100.0L;
        if (std::fabs(x) < 0.002L || std::fabs(y) < 0.002L) continue;
        const Expected e = expected(x, y);
        if (e.nearTie) continue;
        std::shuffle(vectors.begin(), vectors.end(), rng);
        VectorCalculator c;
        typeAll(c, vectors);
        SCOPED_TRACE(round);
        expectReadouts(c.readouts(), e);
        ++checked;
    }
    EXPECT_GT(checked, 700);
}

}  // namespace
