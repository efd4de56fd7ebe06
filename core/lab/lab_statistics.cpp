#include "core/lab/lab_statistics.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::lab {
namespace {

// 100 (x − a) / a: the difference in single precision, the rest in double.
float percentError(float x, float a) {
    const float d = x - a;
    return static_cast<float>(static_cast<double>(d) * 100.0 / static_cast<double>(a));
}

}  // namespace

SeriesResult seriesStatistics(const std::vector<std::string>& values, const std::string& accepted) {
    const float a = parseNumberF(accepted);
    const std::size_t n = values.size();
    std::vector<float> x;
    x.reserve(n);
    for (const std::string& text : values) x.push_back(parseNumberF(text));

    SeriesResult r;
    float sum = 0;
    for (float v : x) sum += v;
    r.average = static_cast<float>(static_cast<double>(sum) / static_cast<double>(n));

    float squares = 0;
    r.values.reserve(n);
    for (float v : x) {
        const float d = v - r.average;
        squares += d * d;
        r.values.push_back({d, percentError(v, a)});
    }
    r.deviation = static_cast<float>(std::sqrt(static_cast<double>(squares) / (static_cast<double>(n) - 1.0)));
    r.overallPercentError = percentError(r.average, a);
    return r;
}

}  // namespace orrimax::lab
