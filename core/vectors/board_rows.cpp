/*
 * Turns vector components into the display texts of a five-column row. RowSum takes its input from
 * columns 1 and 2 of finished rows, so a change to their format also changes the sums.
 */
#include "core/vectors/board_rows.h"

#include <optional>

#include "core/numbers/number_text.h"
#include "core/vectors/resultant_sum.h"
#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {

std::string boardText(double value) { return formatMask(value, "-#.00"); }

std::string boardText(float value) { return formatMask(value, "-#.00"); }

std::vector<std::string> boardShorterTexts(std::string_view cell) {
    // A text already in exponent form, such as "-1.3e+4", is refused as well, because of its "e".
    if (cell.find_first_of("0123456789") == std::string_view::npos ||
        cell.find_first_not_of("-.0123456789") != std::string_view::npos)
        return {};
    const double value = parseNumber(cell);
    std::vector<std::string> out;
    // Whole units keep the cell's digits, not the binary value of the double.
    out.push_back(formatMaskCarried(value, "-#"));
    for (const char* mask : {"-#.00e", "-#.0e", "-#e"}) out.push_back(formatMask(value, mask));
    return out;
}

std::string boardAngleText(double x, double y) {
    const std::optional<double> a = boardAngle(x, y);
    return a ? boardText(*a) + "\u00BA" : std::string();
}

BoardRow vectorRow(int number, float dx, float dy) {
    return {std::to_string(number), boardText(dx), boardText(dy), magnitudeText(magnitudeOf(dx, dy), "-#.00"), boardAngleText(dx, dy)};
}

void RowSum::add(const BoardRow& row) {
    sumX_.add(row[1]);
    sumY_.add(row[2]);
    // Rounded afresh from the exact total on each call, so float error does not build up: ten rows
    // of "0.10" give exactly 1. A total too large for a float becomes an infinity.
    x_ = toSingle(sumX_.value());
    y_ = toSingle(sumY_.value());
}

BoardRow RowSum::row() const {
    return {"", boardText(x_), boardText(y_), magnitudeText(magnitudeOf(x_, y_), "-#.00"), boardAngleText(x_, y_)};
}

}  // namespace orrimax::vectors
