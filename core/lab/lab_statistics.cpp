#include "core/lab/lab_statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/exact_sum.h"
#include "core/numbers/number_text.h"

namespace orrimax::lab {
namespace {

using numbers::ExactDecimal;

// A difference of two figures of the series within `noise` of 0 is 0: the
// decimals typed are held to within half a unit in the last place of a double,
// and the exactly summed average to about one more, so a smaller difference
// carries no digit of the data (9.8 − the average of 9.8, 10.1 and 10.4
// would read 1.776357e-15). Four units in the last place of the largest
// magnitude are more than these roundings together.
double difference(double x, double y, double noise) {
    const double d = x - y;
    return std::fabs(d) <= noise ? 0.0 : d;
}

// 100 (x − a) / a, from x − a. A value typed as the accepted value reads as
// the same double, so its difference is exactly 0 without any threshold.
// Near the top of the double range x − a or its hundredfold can overflow
// where the quotient does not (2e306 against 1e305 is 1900 %): the quotient
// is then taken as x / a − 1, which loses nothing at such a spread.
float percentError(double xMinusA, double x, double a) {
    const double p = xMinusA * 100.0 / a;
    if (std::isfinite(p) || a == 0.0) return static_cast<float>(p);
    return static_cast<float>((x / a - 1.0) * 100.0);
}

// Σx / n where the exact decimals run out, which values beyond 1e290 do. Their
// sum can overflow where the average does not (1e308 twice), so it is then
// taken over the values scaled down by a power of two above n, exactly.
double average(const std::vector<double>& x) {
    const double n = static_cast<double>(x.size());
    // Σx is taken exactly and rounded once, within a unit in its last place
    // however many values there are, which the noise threshold above counts on.
    const double sum = exactTotal(x);
    if (std::isfinite(sum)) return sum / n;
    const int scale = std::ilogb(n) + 1;
    std::vector<double> scaled;
    scaled.reserve(x.size());
    for (double v : x) scaled.push_back(std::ldexp(v, -scale));
    return std::ldexp(exactTotal(scaled) / n, scale);
}

// A value as the decimal it stands for: the fewest significant digits that
// read back to its double, which are the typed number wherever that has at
// most 15 significant digits, so values equal as doubles stay equal. Written
// in exponent form: in fixed form a whole number past 2^53 shows every digit
// of its double (262322159998090000 as 262322159998089984). None beyond the
// range of exact decimals.
std::optional<ExactDecimal> decimalOf(double v) {
    char text[32];  // the longest shortest form of a double is 24 characters
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    return ExactDecimal::read(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

// Enough digits to pick the double nearest an exact result.
constexpr int kDigits = 19;

// x − y exactly, rounded once; none where either is not known exactly.
std::optional<double> exactDifference(const std::optional<ExactDecimal>& x, const std::optional<ExactDecimal>& y) {
    if (!x || !y) return std::nullopt;
    const std::optional<ExactDecimal> d = difference(*x, *y);
    return d ? d->rounded(kDigits) : std::nullopt;
}

}  // namespace

SeriesResult seriesStatistics(const std::vector<std::string>& values, const std::string& accepted) {
    // A zero typed with a minus sign ("-0") is zero: its sign bit would turn
    // every infinite percent error round (5 against "-0" read -INF).
    double a = parseNumber(accepted);
    if (a == 0.0) a = 0.0;
    const std::size_t n = values.size();
    std::vector<double> x;
    x.reserve(n);
    for (const std::string& text : values) x.push_back(parseNumber(text));

    // Exactly: the sum, the average, each value's difference from it and from
    // the accepted value, and the average's from the accepted value.
    const std::optional<ExactDecimal> exactA = decimalOf(a);
    std::vector<std::optional<ExactDecimal>> exactX;
    exactX.reserve(n);
    std::optional<ExactDecimal> sum = ExactDecimal{};
    for (double v : x) {
        exactX.push_back(decimalOf(v));
        sum = sum && exactX.back() ? numbers::sum(*sum, *exactX.back()) : std::nullopt;
    }
    const auto count = ExactDecimal::fraction(static_cast<std::int64_t>(n), 1);
    const std::optional<ExactDecimal> exactAverage = sum && count ? quotient(*sum, *count) : std::nullopt;

    // Where the decimals cannot be told, a difference next to 0 is noise. The
    // spread is judged against the values alone: the accepted value takes
    // no part in the average or in the differences from it, so it must not
    // decide which of them are noise (an accepted value of 1e15 would read
    // 9.7, 9.9 and 9.8 as equal). The average against the accepted value
    // counts both magnitudes.
    double largest = 0;
    for (double v : x) largest = std::max(largest, std::fabs(v));
    const double noise = 4 * std::numeric_limits<double>::epsilon() * largest;
    const double errorNoise = 4 * std::numeric_limits<double>::epsilon() * std::max(largest, std::fabs(a));

    SeriesResult r;
    const std::optional<double> shownAverage = exactAverage ? exactAverage->rounded(kDigits) : std::nullopt;
    const double mean = shownAverage ? *shownAverage : average(x);
    r.average = static_cast<float>(mean);

    double squares = 0;
    r.values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<double> spread = exactDifference(exactX[i], exactAverage);
        const double d = spread ? *spread : difference(x[i], mean, noise);
        const std::optional<double> offset = exactDifference(exactX[i], exactA);
        squares += d * d;
        r.values.push_back({static_cast<float>(d), percentError(offset ? *offset : x[i] - a, x[i], a)});
    }
    r.deviation = static_cast<float>(std::sqrt(squares / (static_cast<double>(n) - 1.0)));
    const std::optional<double> overall = exactDifference(exactAverage, exactA);
    r.overallPercentError = percentError(overall ? *overall : difference(mean, a, errorNoise), mean, a);
    return r;
}

}  // namespace orrimax::lab
