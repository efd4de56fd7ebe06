#include "core/lab/center_of_mass.h"

#include "core/numbers/number_text.h"

namespace orrimax::lab {

void CenterOfMass::setRow(int row, const std::string& massText, const std::string& positionText) {
    if (row < 0 || row >= kRows) return;
    mass_[static_cast<std::size_t>(row)] = parseNumberF(massText);
    position_[static_cast<std::size_t>(row)] = parseNumber(positionText);
    const double x = center();
    result_ = "= " + formatMask(x, "#.00") + " m";
    compact_ = "= " + formatMask(x, "#.00e") + " m";
}

float CenterOfMass::center() const {
    double sum = 0;
    double total = 0;
    for (std::size_t i = 0; i < kRows; ++i) {
        sum += position_[i] * static_cast<double>(mass_[i]);
        total += static_cast<double>(mass_[i]);
    }
    return static_cast<float>(sum / total);
}

}  // namespace orrimax::lab
