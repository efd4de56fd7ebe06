// Resolving one vector: directions by quadrant and reference, the
// single-precision results where float and double part, compass wording, the
// quadrant that fits a pair of components and the board's angle rule.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/vectors/vector_resolution.h"

using namespace orrimax::vectors;

namespace {

struct DirectionCase {
    const char* name;
    int quadrant;
    Reference reference;
    double expected;  // degrees from +x for an angle of 30
};

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, ThirtyDegreesInsideTheQuadrant) {
    const DirectionCase& c = GetParam();
    EXPECT_DOUBLE_EQ(directionDegrees(30.0f, c.quadrant, c.reference), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Direction,
                         ::testing::Values(DirectionCase{"I_horizontal", 1, Reference::Horizontal, 30},
                                           DirectionCase{"II_horizontal", 2, Reference::Horizontal, 150},
                                           DirectionCase{"III_horizontal", 3, Reference::Horizontal, 210},
                                           DirectionCase{"IV_horizontal", 4, Reference::Horizontal, 330},
                                           DirectionCase{"I_vertical", 1, Reference::Vertical, 60},
                                           DirectionCase{"II_vertical", 2, Reference::Vertical, 120},
                                           DirectionCase{"III_vertical", 3, Reference::Vertical, 240},
                                           DirectionCase{"IV_vertical", 4, Reference::Vertical, 300},
                                           DirectionCase{"out_of_range_counts_as_I", 7, Reference::Horizontal, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Worked rows: the components rounded once to float. Through a
// single-precision direction, straight up had X = -4.4e-7 (the float nearest
// pi/2 lies past it) and 10 at 3600030º read 8.67 and 4.99.
struct ResolveCase {
    const char* name;
    float magnitude, angle;
    int quadrant;
    Reference reference;
    float x, y;
};

class Resolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(Resolve, RoundedOnce) {
    const ResolveCase& c = GetParam();
    const Components r = resolve(c.magnitude, c.angle, c.quadrant, c.reference);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Resolve,
    ::testing::Values(ResolveCase{"straight_up", 10, 90, 1, Reference::Horizontal, 0.0f, 10.0f},
                      ResolveCase{"zero_from_vertical", 10, 0, 1, Reference::Vertical, 0.0f, 10.0f},
                      ResolveCase{"thirty_degrees", 10, 30, 1, Reference::Horizontal, 0x1.1520cep+3f, 5.0f},
                      ResolveCase{"thirty_from_vertical", 10, 30, 1, Reference::Vertical, 5.0f, 0x1.1520cep+3f},
                      ResolveCase{"west_of_south", 10, 30, 3, Reference::Vertical, -5.0f, -0x1.1520cep+3f},
                      ResolveCase{"many_turns", 10, 3600030, 1, Reference::Horizontal, 0x1.1520cep+3f, 5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Over seeded random magnitudes, angles of any size, quadrants and
// references: each component within half a float step of m cos(phi) and
// m sin(phi), phi from the direction table, in long double.
TEST(Resolve, AgreesWithTheDirectionTable) {
    const long double pi = 3.141592653589793238462643383279502884L;
    std::mt19937 rng(16101);
    std::uniform_real_distribution<float> magnitude(-1000.0f, 1000.0f);
    std::uniform_real_distribution<float> angle(-4000.0f, 4000.0f);
    for (int i = 0; i < 20000; ++i) {
        const float m = magnitude(rng);
        const float t = i % 4 == 0 ? std::round(angle(rng)) : angle(rng);
        const int q = 1 + static_cast<int>(rng() % 4);
        const Reference ref = rng() % 2 ? Reference::Horizontal : Reference::Vertical;
        const long double lt = t;
        const long double horizontal[] = {lt, 180 - lt, 180 + lt, 360 - lt};
        const long double vertical[] = {90 - lt, 90 + lt, 270 - lt, 270 + lt};
        const long double phi = std::fmod((ref == Reference::Horizontal ? horizontal : vertical)[q - 1], 360.0L) * pi / 180;
        const long double x = m * std::cos(phi), y = m * std::sin(phi);
        const Components r = resolve(m, t, q, ref);
        const auto halfStep = [](long double v) { return std::fabs(v) * 6.0e-8L + 1e-9L; };
        EXPECT_NEAR(r.x, static_cast<double>(x), static_cast<double>(halfStep(x))) << m << " at " << t << " in " << q;
        EXPECT_NEAR(r.y, static_cast<double>(y), static_cast<double>(halfStep(y))) << m << " at " << t << " in " << q;
    }
}

// On the axes, whole turns either way: exactly 0 and ±1, and a zero
// component never carries a sign (it would read "-0" through a default text).
TEST(UnitDirection, ExactOnTheAxesWithUnsignedZeros) {
    struct Axis {
        double degrees, cosine, sine;
    };
    for (const Axis& a : {Axis{0, 1, 0}, Axis{90, 0, 1}, Axis{180, -1, 0}, Axis{270, 0, -1}, Axis{-90, 0, -1},
                          Axis{-180, -1, 0}, Axis{-270, 0, 1}, Axis{450, 0, 1}, Axis{-720, 1, 0}, Axis{-0.0, 1, 0}}) {
        const PreciseComponents u = unitDirection(a.degrees);
        EXPECT_EQ(u.x, a.cosine) << a.degrees;
        EXPECT_EQ(u.y, a.sine) << a.degrees;
        EXPECT_FALSE(u.x == 0 && std::signbit(u.x)) << a.degrees;
        EXPECT_FALSE(u.y == 0 && std::signbit(u.y)) << a.degrees;
    }
    EXPECT_EQ(unitDirection(60).x, 0.5);
    EXPECT_EQ(unitDirection(-150).y, -0.5);
}

// Over seeded random angles of any size: within one double step of the
// cosine and sine of the angle taken to radians directly in long double, and
// polarComponents is the magnitude times that direction.
TEST(UnitDirection, AgreesWithLongDoubleTrigonometry) {
    const long double pi = 3.141592653589793238462643383279502884L;
    std::mt19937 rng(1612);
    std::uniform_real_distribution<double> angle(-5000.0, 5000.0);
    for (int i = 0; i < 20000; ++i) {
        const double t = i % 3 == 0 ? std::round(angle(rng) * 4) / 4 : angle(rng);
        const long double r = std::fmod(static_cast<long double>(t), 360.0L) * pi / 180;
        const PreciseComponents u = unitDirection(t);
        EXPECT_NEAR(u.x, static_cast<double>(std::cos(r)), 2.3e-16) << t;
        EXPECT_NEAR(u.y, static_cast<double>(std::sin(r)), 2.3e-16) << t;
        const PreciseComponents p = polarComponents(7.25, t);
        EXPECT_EQ(p.x, 7.25 * u.x) << t;
        EXPECT_EQ(p.y, 7.25 * u.y) << t;
    }
}

TEST(Resolve, NegativeMagnitudeReversesTheVector) {
    const Components r = resolve(-10, 30, 1, Reference::Horizontal);
    EXPECT_LT(r.x, -8.66f);
    EXPECT_FLOAT_EQ(r.y, -5.0f);
}

TEST(Magnitude, SquaresSummedInFloat) {
    // 0.1² + 0.2² in float, then the root in double.
    EXPECT_DOUBLE_EQ(magnitudeOf(0.1f, 0.2f), 0.22360680774598155);
    EXPECT_NE(magnitudeOf(0.1f, 0.2f), std::sqrt(0.1 * 0.1 + 0.2 * 0.2));
    EXPECT_DOUBLE_EQ(magnitudeOf(3, -4), 5.0);
}

// Components whose float squares overflow (from about 1.8e19) still have a
// length: against the long double root of the long double squares.
TEST(Magnitude, BeyondTheFloatSquares) {
    EXPECT_DOUBLE_EQ(magnitudeOf(2e19f, 0), static_cast<double>(2e19f)) << "was infinite";
    EXPECT_DOUBLE_EQ(magnitudeOf(-3e19f, 4e19f), std::sqrt(std::pow(static_cast<double>(3e19f), 2) + std::pow(static_cast<double>(4e19f), 2)));
    std::mt19937 rng(1918);
    std::uniform_real_distribution<float> mantissa(-10.0f, 10.0f);
    std::uniform_int_distribution<int> exponent(-40, 37);
    for (int i = 0; i < 20000; ++i) {
        const float x = mantissa(rng) * std::pow(10.0f, static_cast<float>(exponent(rng)));
        const float y = mantissa(rng) * std::pow(10.0f, static_cast<float>(exponent(rng)));
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        const long double lx = x, ly = y;
        const long double exact = std::sqrt(lx * lx + ly * ly);
        const double m = magnitudeOf(x, y);
        ASSERT_TRUE(std::isfinite(m)) << x << ", " << y;
        // Within float squares' rounding, or below where their sum underflows.
        EXPECT_NEAR(m, static_cast<double>(exact), static_cast<double>(exact) * 1.2e-7 + 1e-22) << x << ", " << y;
    }
}

TEST(AngleFromXAxis, SizeThroughTheSinglePrecisionFactor) {
    ASSERT_TRUE(angleFromXAxis(3, 4));
    EXPECT_DOUBLE_EQ(*angleFromXAxis(3, 4), std::atan(4.0 / 3.0) * static_cast<double>(57.29578f));
    EXPECT_DOUBLE_EQ(*angleFromXAxis(-3, -4), *angleFromXAxis(3, 4));
    EXPECT_DOUBLE_EQ(*angleFromXAxis(0, 4), (M_PI / 2) * static_cast<double>(57.29578f));
    EXPECT_FALSE(angleFromXAxis(0, 0)) << "the zero vector has no angle, not NaN";
}

struct SignsCase {
    const char* name;
    float x, y;
    int current, expected;
};

class QuadrantOfSigns : public ::testing::TestWithParam<SignsCase> {};

TEST_P(QuadrantOfSigns, Fits) {
    const SignsCase& c = GetParam();
    EXPECT_EQ(quadrantOfSigns(c.x, c.y, c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, QuadrantOfSigns,
                         ::testing::Values(SignsCase{"first", 3, 4, 3, 1}, SignsCase{"second", -3, 4, 1, 2},
                                           SignsCase{"third", -3, -4, 1, 3}, SignsCase{"fourth", 3, -4, 1, 4},
                                           SignsCase{"up_axis_keeps_I", 0, 5, 1, 1},
                                           SignsCase{"up_axis_keeps_II", 0, 5, 2, 2},
                                           SignsCase{"up_axis_leaves_III", 0, 5, 3, 1},
                                           SignsCase{"down_axis_leaves_I", 0, -5, 1, 3},
                                           SignsCase{"left_axis_keeps_III", -5, 0, 3, 3},
                                           SignsCase{"zero_keeps_any", 0, 0, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Wording, CompassSuffixesAndPictures) {
    EXPECT_EQ(compassSuffix(1, Reference::Horizontal), "\u00BA North of East");
    EXPECT_EQ(compassSuffix(3, Reference::Horizontal), "\u00BA South of West");
    EXPECT_EQ(compassSuffix(2, Reference::Vertical), "\u00BA West of North");
    EXPECT_EQ(compassSuffix(4, Reference::Vertical), "\u00BA East of South");
    EXPECT_EQ(quadrantPicture(3, Reference::Vertical), "quad3vertical");
    EXPECT_EQ(quadrantPicture(1, Reference::Horizontal), "quad1horizontal");
}

struct BoardAngleCase {
    const char* name;
    double x, y;
    double expected;
};

class BoardAngle : public ::testing::TestWithParam<BoardAngleCase> {};

TEST_P(BoardAngle, Degrees) {
    const BoardAngleCase& c = GetParam();
    ASSERT_TRUE(boardAngle(c.x, c.y));
    EXPECT_NEAR(*boardAngle(c.x, c.y), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardAngle,
                         ::testing::Values(BoardAngleCase{"first", 3, 4, 53.13010235415598},
                                           BoardAngleCase{"second", -3, 4, 126.86989764584402},
                                           BoardAngleCase{"third", -3, -4, 233.13010235415598},
                                           BoardAngleCase{"fourth", 3, -4, 306.86989764584402},
                                           BoardAngleCase{"east", 2, 0, 0}, BoardAngleCase{"north", 0, 2, 90},
                                           BoardAngleCase{"west", -2, 0, 180}, BoardAngleCase{"south", 0, -2, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardAngle, NoneAtTheOriginOrForNaN) {
    EXPECT_FALSE(boardAngle(0, 0));
    EXPECT_FALSE(boardAngle(NAN, 1));
}

}  // namespace

// A length past the float range is a double: it shows the digits the double
// carries, then zeros; below it the float's or the double's own digits.
TEST(MagnitudeText, LengthsPastTheFloatRangeShowTheirDoublesDigits) {
    struct Case {
        float x, y;
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        // sqrt(2) times the float 3e38 is the double 4.2426406948942856e38.
        {3e38f, 3e38f, "-#.00", "424264069489428560000000000000000000000.00"},
        {-3.4e38f, 3.4e38f, "#.000", "480832604439043400000000000000000000000.000"},
        {3e30f, 4e30f, "-#.00", "5000000000000000000000000000000.00"},
        {3, 4, "#.000", "5.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(magnitudeText(magnitudeOf(c.x, c.y), c.mask), c.text) << c.x << ", " << c.y;
}
