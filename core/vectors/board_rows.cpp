#include "core/vectors/board_rows.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers/number_text.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {
namespace {

// A sum beyond the single-precision range is an infinity of its sign.
float single(double v) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (std::fabs(v) > std::numeric_limits<float>::max()) return v > 0 ? kInf : -kInf;
    return static_cast<float>(v);
}

}  // namespace

std::string boardText(double value) { return formatMask(value, "-#.00"); }

std::string boardAngleText(double x, double y) {
    const std::optional<double> a = boardAngle(x, y);
    return a ? boardText(*a) + "\u00BA" : std::string();
}

BoardRow vectorRow(int number, float dx, float dy) {
    return {std::to_string(number), boardText(dx), boardText(dy), boardText(magnitudeOf(dx, dy)), boardAngleText(dx, dy)};
}

void RowSum::add(const BoardRow& row) {
    sumX_.add(row[1]);
    sumY_.add(row[2]);
    x_ = single(sumX_.value());
    y_ = single(sumY_.value());
}

BoardRow RowSum::row() const {
    return {"", boardText(x_), boardText(y_), boardText(magnitudeOf(x_, y_)), boardAngleText(x_, y_)};
}

}  // namespace orrimax::vectors
