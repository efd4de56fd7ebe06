// Refraction by Snell's law, the critical and polarising angles, the result
// texts, the angle and index conversions and the ray diagram.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <span>
#include <string>

#include "core/optics/media.h"
#include "core/optics/refraction.h"

namespace orrimax::optics {
namespace {

TEST(Refraction, WorkedCases) {
    struct Case {
        const char* name;
        double n1, n2;
        int slider;
        double refraction;  // NaN: no refracted ray
        double critical;    // NaN: none
        double polarising;
    };
    const double none = NAN;
    const Case cases[] = {
        {"glass to air at 30 degrees", 1.5, 1, 60, 48.5904, 41.8103, 33.6901},
        {"glass to air at 45 degrees: total internal reflection", 1.5, 1, 45, none, 41.8103, 33.6901},
        {"air to glass at 30 degrees", 1, 1.5, 60, 19.4712, none, 56.3099},
        {"equal indices at 45 degrees", 1.33, 1.33, 45, 45, none, 45},
        {"along the normal", 1, 2.5, 90, 0, none, 68.1986},
        {"grazing from the thinner medium", 1, 1.5, 0, 41.8103, none, 56.3099},
        {"index 2 of 0", 1, 0, 60, none, 0, 0},
    };
    for (const Case& c : cases) {
        const Refraction r = refract(c.n1, c.n2, c.slider);
        EXPECT_EQ(r.incidence, 90 - c.slider) << c.name;
        if (std::isnan(c.refraction)) {
            EXPECT_FALSE(r.hasRefractedRay()) << c.name;
        } else {
            EXPECT_NEAR(r.refraction, c.refraction, 5e-5) << c.name;
        }
        if (std::isnan(c.critical)) {
            EXPECT_TRUE(std::isnan(r.critical)) << c.name;
        } else {
            EXPECT_NEAR(r.critical, c.critical, 5e-5) << c.name;
        }
        EXPECT_NEAR(r.polarising, c.polarising, 5e-5) << c.name;
    }
}

TEST(Refraction, EqualIndicesAtGrazingRefractAlongTheBoundary) {
    // s is exactly 1: thetaR is 90, so there is no refracted ray to show.
    const Refraction r = refract(1.2, 1.2, 0);
    EXPECT_EQ(r.refraction, 90);
    EXPECT_FALSE(r.hasRefractedRay());
    EXPECT_EQ(resultTexts(r, "90", "1.2", "1.2").refraction, "\u03B8r: ");
}

// Indices as typed, the slider's position and the thetaR text shown for them.
struct TypedRefraction {
    const char* n1;
    const char* n2;
    int slider;
    const char* shown;
};

void expectRefractionTexts(std::span<const TypedRefraction> cases) {
    for (const TypedRefraction& c : cases)
        EXPECT_EQ(resultTexts(refractTyped(c.n1, c.n2, c.slider), "", c.n1, c.n2).refraction, c.shown)
            << c.n1 << " " << c.n2 << " " << c.slider;
}

// thetaR's label shows 15 significant digits; each is right. The worked rows
// were taken to 30 digits by hand from the typed decimals.
TEST(RefractionTexts, RefractionAngleShowsFifteenRightDigits) {
    const TypedRefraction cases[] = {
        {"1.00000", "1.00000", 1, "\u03B8r: 89\u00BA"},  // showed 88.9999999999998
        {"1.33", "1.33", 45, "\u03B8r: 45\u00BA"},
        {"1.00000", "1.00029", 0, "\u03B8r: 88.6203016065734\u00BA"},  // exact 88.620301606573379989...
        {"1.5", "1", 60, "\u03B8r: 48.5903778907291\u00BA"},
        {"1", "1.5", 60, "\u03B8r: 19.4712206344907\u00BA"},
        // Nearly equal indices at grazing incidence: showed 89.9999578421063.
        {"1.1082522383974", "1.1082522383977", 0, "\u03B8r: 89.999957842102\u00BA"},  // exact 89.99995784210197...
        {"2.68266", "1.34133", 60, "\u03B8r: "},  // sin 30 degrees is 1/2: s is exactly 1
    };
    expectRefractionTexts(cases);
}

// Next to the critical angle, where n1 sin(thetaI) comes within the last
// typed digits of n2, thetaR is still shown with 15 right digits, and a ray
// is shown exactly when n1 sin(thetaI) < n2. The rows were worked to 40
// digits from the typed decimals; the incidences have irrational sines, so
// no side of Snell's law is exact in any finite precision.
TEST(RefractionTexts, NextToTheCriticalAngleShowsFifteenRightDigits) {
    const TypedRefraction cases[] = {
        // 2 / sqrt 3 = 1.15470053837925152901...: the critical angle is 60 degrees.
        {"1.1547005383792515", "1", 30, "\u03B8r: 89.9999995938009\u00BA"},  // showed ...938349
        {"1.1547005383792516", "1", 30, "\u03B8r: "},
        {"1.15470053837925", "1", 30, "\u03B8r: 89.9999970514446\u00BA"},  // showed ...514356
        {"1.15470053837926", "1", 30, "\u03B8r: "},
        {"11.59145977083334", "2.41", 78, "\u03B8r: 89.9999970873412\u00BA"},     // showed ...873087
        {"4.66162366755773", "2.26", 61, "\u03B8r: 89.9999995631036\u00BA"},      // showed ...640382
        {"5.2754603674156318", "2.95", 56, "\u03B8r: 89.9999999640402\u00BA"},    // showed ...780317
        {"9.884677461", "2.89", 73, "\u03B8r: 89.9995403048779\u00BA"},           // showed ...048775
        {"56.447804", "1.97", 88, "\u03B8r: 89.9870345994357\u00BA"},             // showed ...994356
        {"8.57964416139059600566", "1.93", 77, "\u03B8r: 89.9999999969014\u00BA"},  // showed no ray
        {"1.202545519960220208622", "1.15", 17, "\u03B8r: 89.9999999974259\u00BA"},  // showed no ray
        {"3.0485293169020176752", "2.74", 26, "\u03B8r: "},  // n1 sin 64 exceeds n2 by 2.8e-21; showed a ray
        {"2.039978637816426819749", "1.73", 32, "\u03B8r: 89.9999999980316\u00BA"},  // showed ...898576
    };
    expectRefractionTexts(cases);
}

// For seeded random typed indices and every slider position, the shown thetaR
// brackets the exact solution of Snell's law n1 sin(thetaI) = n2 sin(thetaR):
// half a unit of its last shown digit below it n2 sin(theta) is too small,
// half a unit above it too large. Worked forward, in extended precision, from
// the typed digits.
TEST(RefractionTexts, ShownRefractionAngleBracketsSnellsLaw) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> thousandths(1000, 3000);
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    const auto radians = [&](long double degrees) { return degrees * pi / 180; };
    for (int k = 0; k < 4000; ++k) {
        const int a = thousandths(random), b = thousandths(random), v = k % 91;
        const std::string n1 = std::to_string(a / 1000) + "." + std::to_string(1000 + a % 1000).substr(1);
        const std::string n2 = std::to_string(b / 1000) + "." + std::to_string(1000 + b % 1000).substr(1);
        const std::string shown = resultTexts(refractTyped(n1, n2, v), "", n1, n2).refraction;
        const long double lhs = a / 1000.0L * std::sin(radians(90 - v));
        const long double theta = lhs / (b / 1000.0L) < 1 ? std::asin(lhs / (b / 1000.0L)) : 0;
        // Next to grazing refraction the bracket is narrower than the arithmetic here.
        if (lhs >= b / 1000.0L || std::cos(theta) < 1e-3L) continue;
        const std::string digits = shown.substr(std::string("\u03B8r: ").size());
        ASSERT_TRUE(digits.ends_with("\u00BA")) << shown;
        const std::string number = digits.substr(0, digits.size() - std::string("\u00BA").size());
        const long double value = std::stold(number);
        if (value == 0) {  // along the normal, exactly
            EXPECT_EQ(lhs, 0) << n1 << " " << n2 << " " << v;
            continue;
        }
        // Half a unit in the 15th significant digit.
        const long double half = 0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(value))) - 14);
        EXPECT_LT(b / 1000.0L * std::sin(radians(value - half)), lhs) << n1 << " " << n2 << " " << v << " " << shown;
        EXPECT_GT(b / 1000.0L * std::sin(radians(value + half)), lhs) << n1 << " " << n2 << " " << v << " " << shown;
    }
}

// Toward grazing refraction between nearly equal typed indices, the shown
// thetaR still brackets Snell's law. Written as n2 (1 - sin thetaR) =
// (n2 - n1) + n1 (1 - sin thetaI), with n2 - n1 from the integers the indices
// are made of and 1 - sin x = 2 sin^2((90 - x) / 2), no side cancels what it
// holds inexactly: half a unit of the last shown digit below thetaR the left
// side is too large, half a unit above it too small. No ray is shown where the
// right side is not positive, or where thetaR lies within that half unit of 90.
TEST(RefractionTexts, GrazingRefractionBetweenNearlyEqualIndicesBracketsSnellsLaw) {
    std::mt19937_64 random(20261215);
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    const auto oneLessSine = [&](long double degrees) {
        const long double h = std::sin((90 - degrees) / 2 * pi / 180);
        return 2 * h * h;
    };
    const std::string caption = "\u03B8r: ", mark = "\u00BA";
    for (int k = 0; k < 6000; ++k) {
        const int places = 4 + static_cast<int>(random() % 12);  // 5 to 16 significant digits
        long long unit = 1;
        for (int i = 0; i < places; ++i) unit *= 10;
        const long long a = unit + static_cast<long long>(random() % static_cast<unsigned long long>(2 * unit));
        const long long b = a + static_cast<long long>(random() % 7) - 3;
        const int v = k % 4 == 3 ? static_cast<int>(random() % 61) : k % 4;  // incidence 90 to 30 degrees
        const auto text = [&](long long x) {
            const std::string digits = std::to_string(x);
            return digits.substr(0, 1) + "." + digits.substr(1);
        };
        const std::string n1 = text(a), n2 = text(b);
        const long double size1 = static_cast<long double>(a) / unit, size2 = static_cast<long double>(b) / unit;
        const long double rhs = static_cast<long double>(b - a) / unit + size1 * oneLessSine(90 - v);
        const std::string label = resultTexts(refractTyped(n1, n2, v), "", n1, n2).refraction;
        if (label == caption) {
            // Total internal reflection, or a ray within half a unit of 90.
            EXPECT_LE(rhs, size2 * oneLessSine(90 - 0.5e-13L)) << n1 << " " << n2 << " " << v;
            continue;
        }
        ASSERT_TRUE(label.starts_with(caption) && label.ends_with(mark)) << label;
        const long double theta = std::stold(label.substr(caption.size(), label.size() - caption.size() - mark.size()));
        const long double half = 0.5L * std::pow(10.0L, std::floor(std::log10(theta)) - 14);
        EXPECT_GT(size2 * oneLessSine(theta - half), rhs) << n1 << " " << n2 << " " << v << " " << label;
        EXPECT_LT(size2 * oneLessSine(theta + half), rhs) << n1 << " " << n2 << " " << v << " " << label;
    }
}

TEST(Refraction, SnellResidualVanishesWhereARayExists) {
    const double indices[] = {1.0, 1.00029, 1.33, 1.5, 1.98, 2.417, 3.0};
    for (double n1 : indices)
        for (double n2 : indices)
            for (int v = 0; v <= 90; ++v) {
                const Refraction r = refract(n1, n2, v);
                const double lhs = n1 * std::sin(r.incidence * kDegToRad);
                if (!r.hasRefractedRay()) {
                    // Either total internal reflection or the grazing ray just past 90.
                    EXPECT_GE(lhs / n2, 1 - 1e-12) << n1 << " " << n2 << " " << v;
                    continue;
                }
                EXPECT_NEAR(lhs, n2 * std::sin(r.refraction * kDegToRad), 1e-12) << n1 << " " << n2 << " " << v;
                // A denser second medium bends the ray toward the normal.
                if (n2 > n1) {
                    EXPECT_LE(r.refraction, r.incidence + 1e-12);
                }
            }
}

TEST(Refraction, BrewsterAndCriticalRelations) {
    const double indices[] = {1.0, 1.31, 1.5, 1.77, 2.417};
    for (double n1 : indices)
        for (double n2 : indices) {
            const Refraction r = refract(n1, n2, 45);
            // tan(thetaP) = n2 / n1, and the two ways across are complementary.
            EXPECT_NEAR(std::tan(r.polarising * kDegToRad), n2 / n1, 1e-12);
            EXPECT_NEAR(r.polarising + refract(n2, n1, 45).polarising, 90, 1e-12);
            // At the Brewster angle the refracted ray is perpendicular to the reflected one.
            const double tr = std::asin(n1 / n2 * std::sin(r.polarising * kDegToRad)) * kRadToDeg;
            EXPECT_NEAR(r.polarising + tr, 90, 1e-9);
            if (n1 > n2) EXPECT_NEAR(n1 * std::sin(r.critical * kDegToRad), n2, 1e-12);
            else EXPECT_TRUE(std::isnan(r.critical));
        }
}

TEST(RefractionTexts, AsTheCalculationsBoxShowsThem) {
    const RefractionTexts t = resultTexts(refract(1.5, 1, 60), "30", "1.5", "1");
    EXPECT_EQ(t.incidence, "\u03B8i: 30\u00BA");
    EXPECT_EQ(t.index1, "n\u2081: 1.5");
    EXPECT_EQ(t.index2, "n\u2082: 1");
    EXPECT_TRUE(t.refraction.starts_with("\u03B8r: 48.5903778907")) << t.refraction;
    EXPECT_TRUE(t.refraction.ends_with("\u00BA")) << t.refraction;
    EXPECT_EQ(t.critical, "\u03B8c: 41.81\u00BA");
    EXPECT_EQ(t.polarising, "\u03B8p: 33.69\u00BA");
    EXPECT_EQ(t.speed1, "Medium 1:  .67 c");
    EXPECT_EQ(t.speed2, "Medium 2:  1.00 c");
}

TEST(RefractionTexts, NoValueShowsTheCaptionAlone) {
    struct Case {
        const char* name;
        double n1, n2;
        int slider;
        const char* refraction;
        const char* critical;
        const char* polarising;
        const char* speed1;
        const char* speed2;
    };
    const Case cases[] = {
        {"total internal reflection", 1.5, 1, 45, "\u03B8r: ", "\u03B8c: 41.81\u00BA", "\u03B8p: 33.69\u00BA",
         "Medium 1:  .67 c", "Medium 2:  1.00 c"},
        {"no critical angle into a denser medium", 1, 1.5, 60, "\u03B8r: 19.47", "\u03B8c: ", "\u03B8p: 56.31\u00BA",
         "Medium 1:  1.00 c", "Medium 2:  .67 c"},
        {"index 2 of 0", 1, 0, 60, "\u03B8r: ", "\u03B8c: .00\u00BA", "\u03B8p: .00\u00BA", "Medium 1:  1.00 c",
         "Medium 2:  "},
        {"index 1 of 0", 0, 1, 60, "\u03B8r: 0\u00BA", "\u03B8c: ", "\u03B8p: 90.00\u00BA", "Medium 1:  ",
         "Medium 2:  1.00 c"},
        {"both indices 0", 0, 0, 60, "\u03B8r: ", "\u03B8c: ", "\u03B8p: ", "Medium 1:  ", "Medium 2:  "},
        {"negative index keeps its sign", -1.5, 1, 60, "\u03B8r: -48.59", "\u03B8c: ",
         "\u03B8p: -33.69\u00BA", "Medium 1:  -.67 c", "Medium 2:  1.00 c"},
    };
    for (const Case& c : cases) {
        const RefractionTexts t = resultTexts(refract(c.n1, c.n2, c.slider), "x", "a", "b");
        // A caption alone must match whole; a value by its leading digits.
        const std::string r = c.refraction;
        if (r.ends_with(": ")) EXPECT_EQ(t.refraction, r) << c.name;
        else EXPECT_TRUE(t.refraction.starts_with(r)) << c.name << ": " << t.refraction;
        EXPECT_EQ(t.critical, c.critical) << c.name;
        EXPECT_EQ(t.polarising, c.polarising) << c.name;
        EXPECT_EQ(t.speed1, c.speed1) << c.name;
        EXPECT_EQ(t.speed2, c.speed2) << c.name;
    }
}

// A zero typed with a minus sign is zero: every text is the one a typed 0
// gives. Read as the double -0, a first index of -0 made n2 / n1 = -inf
// where 0 gives +inf, so the polarising angle read -90.00 instead of 90.00.
TEST(RefractionTexts, IndexTypedAsMinusZeroShowsWhatZeroShows) {
    const char* minusZeros[] = {"-0", "-.0", "-0.0", "-0e5"};
    const char* others[] = {"1", "-1", "1.5", "0", "2.417"};
    for (const char* minusZero : minusZeros)
        for (const char* other : others)
            for (int v : {0, 45, 60, 90}) {
                for (const bool first : {true, false}) {
                    const auto texts = [&](const char* zero) {
                        const std::string n1 = first ? zero : other, n2 = first ? other : zero;
                        return resultTexts(refractTyped(n1, n2, v), "45", n1, n2);
                    };
                    const RefractionTexts got = texts(minusZero), want = texts("0");
                    const std::string where = std::string(first ? "n1 " : "n2 ") + minusZero + ", other index " +
                                              other + ", slider " + std::to_string(v);
                    EXPECT_EQ(got.refraction, want.refraction) << where;
                    EXPECT_EQ(got.critical, want.critical) << where;
                    EXPECT_EQ(got.polarising, want.polarising) << where;
                    EXPECT_EQ(got.speed1, want.speed1) << where;
                    EXPECT_EQ(got.speed2, want.speed2) << where;
                }
            }
}

TEST(RefractionTexts, NeverShowANonFiniteSpelling) {
    const double indices[] = {0.0, -0.0, -2, 1e-320, 1, 1.5, 1e308};
    for (double n1 : indices)
        for (double n2 : indices)
            for (int v : {0, 1, 45, 89, 90}) {
                const RefractionTexts t = resultTexts(refract(n1, n2, v), "45", "1", "1");
                for (const std::string& s : {t.refraction, t.critical, t.polarising, t.speed1, t.speed2}) {
                    EXPECT_EQ(s.find("NaN"), std::string::npos) << s;
                    EXPECT_EQ(s.find("INF"), std::string::npos) << s;
                    EXPECT_EQ(s.find("nan"), std::string::npos) << s;
                    EXPECT_EQ(s.find("inf"), std::string::npos) << s;
                }
            }
}

TEST(AngleInput, TypedAngleToSliderAndBack) {
    struct Case {
        const char* name;
        const char* text;
        int slider;
    };
    const Case cases[] = {
        {"whole degrees", "30", 60},
        {"a fraction truncates toward zero: 31 degrees are used", "30.5", 59},
        {"empty reads 0 degrees", "", 90},
        {"not a number reads 0 degrees", "abc", 90},
        {"below 0 asks beyond the range", "-10", 100},
        {"beyond any slider position", "-1e300", std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(sliderForAngle(c.text), c.slider) << c.name;
    EXPECT_EQ(angleForSlider(60), "30");
    EXPECT_EQ(angleForSlider(0), "90");
    EXPECT_EQ(angleCaption("30.5"), "30.5\u00BA");
}

// Slider positions arrive as integers; the extreme ones give the incidence
// 90 − v without overflowing the integer arithmetic.
TEST(AngleInput, ExtremeSliderPositions) {
    EXPECT_EQ(refract(1, 1, INT_MIN).incidence, 90.0 - INT_MIN);
    EXPECT_EQ(refract(1, 1, INT_MAX).incidence, 90.0 - INT_MAX);
    EXPECT_EQ(angleForSlider(INT_MIN), "2147483738");
    EXPECT_EQ(angleForSlider(INT_MAX), "-2147483557");
    const draw::Picture diagram = rayDiagram(refract(1, 1.5, INT_MIN), INT_MIN);
    for (const draw::Item& d : diagram.items()) EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.to.y));
}

TEST(IndexInput, SliderPositionsAsIndexText) {
    EXPECT_EQ(indexForSlider(150), "1.5");
    EXPECT_EQ(indexForSlider(101), "1.01");
    EXPECT_EQ(indexForSlider(100), "1");
    EXPECT_EQ(indexForSlider(300), "3");
}

TEST(Media, RowsWriteTheirIndexText) {
    struct Case {
        int row;
        const char* list;
        const char* index;
    };
    const Case cases[] = {
        {0, "Vacuum 1.00000", "1.00000"},
        {4, "Acetone 1.36", "1.36"},
        {5, "Ethyl alcohol 1.36", "1.36"},
        {6, "Sugar solution(30%) 1.38", "1.38"},
        {12, "Crown glasses 1.52-1.62", "1.62"},
        {13, "Spectacle crown, C-1 1.523", "1.523"},
        {15, "Polystyrene 1.55-1.59", "1.55"},
        {17, "Flint glasses 1.57-1.75", "1.57"},
        {19, "Extra dense flint, EDF-3 1.7200", "1.72"},
        {22, "Rare earth flint 1.7-1.84", "1.84"},
        {23, "Lanthanum flint 1.82-1.98", "1.98"},
        {25, "Diamond 2.417", "2.417"},
    };
    ASSERT_EQ(media().size(), 27u);
    for (const Case& c : cases) {
        EXPECT_EQ(media()[static_cast<std::size_t>(c.row)].listText, c.list);
        EXPECT_EQ(indexTextForRow(c.row).value_or("none"), c.index) << c.list;
    }
    EXPECT_EQ(media()[static_cast<std::size_t>(customRow())].listText, "Custom");
    for (int row : {-1, customRow(), customRow() + 1, 1000}) EXPECT_FALSE(indexTextForRow(row)) << row;
}

TEST(Media, EveryIndexFitsTheIndexSlider) {
    for (int row = 0; row < customRow(); ++row) {
        const double n = std::stod(std::string(*indexTextForRow(row)));
        EXPECT_GE(n, 1.0);
        EXPECT_LE(n, 3.0);
    }
}

// The line of a colour in the diagram, if drawn.
const draw::Item* ray(const draw::Picture& pic, Rgb colour) {
    for (const draw::Item& d : pic.items())
        if (d.op == draw::Op::Line && d.color == colour) return &d;
    return nullptr;
}

TEST(RayDiagram, RayEnds) {
    struct Case {
        const char* name;
        double n1, n2;
        int slider;
        double ix, iy, rx, ry;  // incident and reflected starts
        bool refracted;
        double qx, qy;  // refracted end
    };
    const Case cases[] = {
        {"glass to air at 30 degrees", 1.5, 1, 60, 0, 166 - 166 * std::tan(30 * kDegToRad), 0,
         166 + 166 * std::tan(30 * kDegToRad), true, 166 + 166 / std::tan(48.5904 * kDegToRad), 332},
        {"60 degrees from glass to water", 1.5, 1.33, 30, 166 - 166 / std::tan(60 * kDegToRad), 0,
         166 - 166 / std::tan(60 * kDegToRad), 332, true, 166 + 166 / std::tan(77.6128 * kDegToRad), 332},
        {"total internal reflection", 1.5, 1, 45, 0, 0, 0, 332, false, 0, 0},
        {"along the normal", 1, 1.5, 90, 0, 166, 0, 166, true, 332, 166},
        {"equal indices at 45", 1, 1, 45, 0, 0, 0, 332, true, 332, 332},
        {"grazing into a denser medium", 1, 1.5, 0, 166, 0, 166, 332, true, 332, 166 + 166 * std::tan(41.8103 * kDegToRad)},
    };
    for (const Case& c : cases) {
        const Refraction r = refract(c.n1, c.n2, c.slider);
        const draw::Picture pic = rayDiagram(r, c.slider);
        const draw::Item* in = ray(pic, kIncidentRay);
        const draw::Item* out = ray(pic, kReflectedRay);
        const draw::Item* bent = ray(pic, kRefractedRay);
        ASSERT_TRUE(in && out) << c.name;
        EXPECT_NEAR(in->from.x, c.ix, 0.01) << c.name;
        EXPECT_NEAR(in->from.y, c.iy, 0.01) << c.name;
        EXPECT_EQ(in->to.x, 166);
        EXPECT_EQ(in->to.y, 166);
        EXPECT_NEAR(out->from.x, c.rx, 0.01) << c.name;
        EXPECT_NEAR(out->from.y, c.ry, 0.01) << c.name;
        EXPECT_EQ(in->penWidth, 2);
        EXPECT_EQ(out->penWidth, 3);
        ASSERT_EQ(bent != nullptr, c.refracted) << c.name;
        if (bent) {
            EXPECT_EQ(bent->from.x, 166);
            EXPECT_NEAR(bent->to.x, c.qx, 0.1) << c.name;
            EXPECT_NEAR(bent->to.y, c.qy, 0.1) << c.name;
        }
    }
}

// Every ray is drawn at its true angle to the normal (the row y = 166), from
// C to the edge of its half: the reflected ray mirrors the incident one and
// the refracted ray leaves at the shown thetaR, checked against the angles
// measured back from the drawn lines for seeded random indices and every
// slider position.
TEST(RayDiagram, RaysMeetTheNormalAtTheirAngles) {
    std::mt19937 random(15101);
    std::uniform_real_distribution<double> index(1, 3);
    const auto measured = [](const draw::Item& d) {
        return std::atan2(std::fabs(d.to.y - d.from.y), std::fabs(d.to.x - d.from.x)) * 180 / M_PI;
    };
    const auto onLeftEdge = [](const draw::Point& p) {
        return std::fabs(p.x) < 1e-9 || std::fabs(p.y) < 1e-9 || std::fabs(p.y - 332) < 1e-9;
    };
    for (int k = 0; k < 300; ++k) {
        const double n1 = index(random), n2 = index(random);
        for (int v = 0; v <= 90; ++v) {
            const Refraction r = refract(n1, n2, v);
            const draw::Picture pic = rayDiagram(r, v);
            const draw::Item* in = ray(pic, kIncidentRay);
            const draw::Item* out = ray(pic, kReflectedRay);
            ASSERT_TRUE(in && out) << v;
            const double thetaI = 90 - v;
            EXPECT_NEAR(measured(*in), thetaI, 1e-9) << v;
            EXPECT_NEAR(measured(*out), thetaI, 1e-9) << v;
            // Incident from above the normal, reflected below it, both in medium 1.
            EXPECT_LE(in->from.y, 166 + 1e-9) << v;
            EXPECT_GE(out->from.y, 166 - 1e-9) << v;
            EXPECT_TRUE(onLeftEdge(in->from) && in->from.x <= 166 + 1e-9) << v;
            EXPECT_TRUE(onLeftEdge(out->from) && out->from.x <= 166 + 1e-9) << v;
            const draw::Item* bent = ray(pic, kRefractedRay);
            ASSERT_EQ(bent != nullptr, r.hasRefractedRay()) << n1 << " " << n2 << " " << v;
            if (!bent) continue;
            EXPECT_NEAR(measured(*bent), r.refraction, 1e-9) << n1 << " " << n2 << " " << v;
            EXPECT_GE(bent->to.y, 166 - 1e-9);
            EXPECT_TRUE(std::fabs(bent->to.x - 332) < 1e-9 || std::fabs(bent->to.y - 332) < 1e-9)
                << bent->to.x << " " << bent->to.y;
        }
    }
}

TEST(RayDiagram, BelowTheNormalPastNinetyAndOutsideDrawsNoRay) {
    // Positions past 90 bring the incident ray from below the normal.
    const draw::Picture at120 = rayDiagram(refract(1, 1, 120), 120);
    const draw::Item* in120 = ray(at120, kIncidentRay);
    ASSERT_TRUE(in120);
    EXPECT_EQ(in120->from.x, 0);
    EXPECT_NEAR(in120->from.y, 166 + 166 * std::tan(30 * kDegToRad), 1e-9);
    const draw::Picture at180 = rayDiagram(refract(1, 1, 180), 180);
    EXPECT_NEAR(ray(at180, kIncidentRay)->from.x, 166, 1e-9);
    EXPECT_EQ(ray(at180, kIncidentRay)->from.y, 332);
    EXPECT_EQ(ray(at180, kReflectedRay)->from.y, 0);
    for (int v : {-1, 181}) {
        const draw::Picture pic = rayDiagram(refract(1, 1, v), v);
        EXPECT_EQ(ray(pic, kIncidentRay), nullptr) << v;
        EXPECT_EQ(ray(pic, kReflectedRay), nullptr) << v;
    }
}

TEST(RayDiagram, MediaAndBoundary) {
    const draw::Picture pic = rayDiagram(refract(1, 2.5, 45), 45);
    ASSERT_GE(pic.items().size(), 4u);
    const draw::Item& m1 = pic.items()[0];
    const draw::Item& m2 = pic.items()[1];
    EXPECT_EQ(m1.op, draw::Op::FillRect);
    EXPECT_EQ(m1.color, kMedium1);
    EXPECT_EQ(m1.size.w, 166);
    EXPECT_EQ(m2.color, kMedium2);
    EXPECT_EQ(m2.from.x, 166);
    const draw::Item* boundary = ray(pic, kDiagramFrame);
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->from.x, 166);
    EXPECT_EQ(boundary->to.y, 332);
}

}  // namespace
}  // namespace orrimax::optics
