#include "core/calculator/functions.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/calculator/arithmetic.h"
#include "core/numbers/number_text.h"
#include "core/numbers/quarter_turns.h"

namespace orrimax::calculator {
namespace {

constexpr double kToRadians = 0.017453292519943;
constexpr double kToDegrees = 57.29577951308232;
constexpr double kOneThird = 0.3333333333333333;
constexpr double kE = 2.718281828459045;

float f(double v) { return static_cast<float>(v); }

float reciprocal(float x) { return f(1.0 / x); }
float square(float x) { return x * x; }
float cube(float x) {
    const float sq = x * x;
    return sq * x;
}
float powerOfTen(float x) { return f(std::pow(10.0, double(x))); }
float squareRoot(float x) { return f(std::sqrt(double(x))); }
float cubeRoot(float x) { return f(std::copysign(std::pow(std::fabs(double(x)), kOneThird), double(x))); }
float commonLog(float x) { return f(std::log(double(x)) / std::log(10.0)); }
float naturalLog(float x) { return f(std::log(double(x))); }
// At a whole multiple of 90° the functions take their exact values
// (core/numbers/quarter_turns.h); from the radians cos 90° would read 2.6e-14.
// Any other angle first sheds its whole quarter turns, exactly (fmod, and a
// difference that a double holds whole), and only the rest, at most 45°,
// meets the degree factor. Taken whole, the angle's radians lie off by the
// factor's shortfall from π/180 times the angle, a tiny number that shows
// next to a zero or a pole: cos 270.0024° read 4.207794e-05, not 4.207795e-05,
// and tan 270.0002° read -268209.8, not -268209.7. Cut to its rest, the
// angle is off by no more than the factor's own relative error.
struct QuarterRest {
    int quarters;    // 0 to 3
    double radians;  // of the rest, from -45° to 45°
};
QuarterRest quarterRest(float x) {
    const double turn = std::fmod(double(x), 360.0);
    const double quarters = std::round(turn / 90.0);
    const int q = (static_cast<int>(quarters) % 4 + 4) % 4;
    return {q, kToRadians * (turn - 90.0 * quarters)};
}
// sin of q quarter turns and the rest: ±sin or ±cos of the rest.
double sineOf(int q, double rest) {
    const double v = q % 2 ? std::cos(rest) : std::sin(rest);
    return q >= 2 ? -v : v;
}
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
float cosine(float x) {
    if (const auto q = quarterTurns(x)) return f(quarterCosine(*q));
    if (!std::isfinite(x)) return kNaN;
    const QuarterRest a = quarterRest(x);
    return f(sineOf((a.quarters + 1) % 4, a.radians));
}
float sine(float x) {
    if (const auto q = quarterTurns(x)) return f(quarterSine(*q));
    if (!std::isfinite(x)) return kNaN;
    const QuarterRest a = quarterRest(x);
    return f(sineOf(a.quarters, a.radians));
}
// At an odd multiple of 90° the tangent is undefined: not-a-number, shown
// like every other value outside a function's domain.
float tangent(float x) {
    if (const auto q = quarterTurns(x)) return *q % 2 ? kNaN : 0.0f;
    if (!std::isfinite(x)) return kNaN;
    const QuarterRest a = quarterRest(x);
    const double t = std::tan(a.radians);
    return f(a.quarters % 2 ? -1.0 / t : t);
}
float powerOfE(float x) { return f(std::pow(kE, double(x))); }
float arcCosine(float x) { return f(kToDegrees * std::acos(double(x))); }
float arcSine(float x) { return f(kToDegrees * std::asin(double(x))); }
float arcTangent(float x) { return f(kToDegrees * std::atan(double(x))); }

// clang-format off
constexpr std::array<FunctionKey, 19> kFunctions{{
    {"PushButton8",  "1/x",            reciprocal, "1/",          " = "},
    {"PushButton9",  "x\u00b2",        square,     "",            "\u00b2 = "},
    {"PushButton10", "x\u00b3",        cube,       "",            "\u00b3 = "},
    {"PushButton11", "10\u02e3",       powerOfTen, "10^",         ""},
    {"PushButton15", "\u00b2\u221a",   squareRoot, "\u221a",      " ="},
    {"PushButton16", "\u00b3\u221a",   cubeRoot,   "\u00b3\u221a", " ="},
    {"PushButton17", "log",            commonLog,  "log(",        ") ="},
    {"PushButton33", "ln",             naturalLog, "ln(",         ") ="},
    {"PushButton34", "cos",            cosine,     "cos(",        "\u00ba) ="},
    {"PushButton35", "sin",            sine,       "sin(",        "\u00ba) ="},
    {"PushButton18", "tan",            tangent,    "tan(",        "\u00ba) ="},
    {"PushButton36", "e\u02e3",        powerOfE,   "e^(",         ") ="},
    {"PushButton37", "acos",           arcCosine,  "acos(",       ") ="},
    {"PushButton38", "asin",           arcSine,    "asin(",       ") ="},
    {"PushButton19", "atan",           arcTangent, "atan(",       ") ="},
    // The memory row does what the row of "1/x" … "10ˣ" does.
    {"PushButton21", "MC",             reciprocal, "1/",          " = "},
    {"PushButton22", "MR",             square,     "",            "\u00b2 = "},
    {"PushButton23", "MS",             cube,       "",            "\u00b3 = "},
    {"PushButton12", "M+",             powerOfTen, "10^",         ""},
}};

constexpr std::array<ConstantKey, 5> kConstants{{
    {"PushButton39", "k",      9e9f,      "k = "},
    {"PushButton40", "g",      9.8f,      "g = "},
    {"PushButton41", "G",      6.67e-11f, "G = "},
    // π and e to single precision, which shows them rounded: 3.141593, 2.718282.
    {"PushButton20", "\u03c0", 3.14159265358979f, "\u03c0 = "},
    {"PushButton42", "e",      2.71828182845905f, "e = "},
}};
// clang-format on

}  // namespace

std::span<const FunctionKey> functionKeys() { return kFunctions; }
std::span<const ConstantKey> constantKeys() { return kConstants; }

KeyResult applyFunction(const FunctionKey& key, std::string_view display) {
    // The calculator's own texts of infinities and not-a-number ("INF" after
    // 1/0) read back as those values, as Equals reads them, not as 0. A
    // result beyond the single-precision range (1e+39) is an infinite
    // operand: the largest float in its place would be a different number,
    // and √ of 1e+39 would show 1.844674e+19.
    const double read = readOperand(display);
    const float x = static_cast<float>(read);
    // A zero typed with a minus sign ("-0") is zero: 1/x gives INF, as for 0.
    // A negative number that only its rounding to single precision makes -0
    // keeps its sign (1/x of -1e-46 is -1e+46, beyond the float range).
    const float y = key.result(read == 0 ? 0.0f : x);
    // The operand shows as typed ("-0" too); a zero result shows no sign.
    return {key.before + toText(x) + key.after, computedText(y)};
}

KeyResult applyConstant(const ConstantKey& key) { return {key.expression, toText(key.value)}; }

const FunctionKey* functionKey(std::string_view caption) {
    for (const FunctionKey& k : kFunctions)
        if (caption == k.caption) return &k;
    return nullptr;
}

const ConstantKey* constantKey(std::string_view caption) {
    for (const ConstantKey& k : kConstants)
        if (caption == k.caption) return &k;
    return nullptr;
}

}  // namespace orrimax::calculator
