#include "core/lab/center_of_mass.h"

#include <cmath>
#include <limits>

#include "core/numbers/exact_sum.h"
#include "core/numbers/number_text.h"

namespace orrimax::lab {
namespace {

using numbers::ExactDecimal;

// The decimal a cell's text stands for; a text without a number reads 0.
std::optional<ExactDecimal> typedDecimal(const std::string& text) {
    return leadingNumber(text).empty() ? ExactDecimal{} : ExactDecimal::read(text);
}

}  // namespace

CenterOfMass::CenterOfMass() {
    massTyped_.fill(ExactDecimal{});
    positionTyped_.fill(ExactDecimal{});
}

void CenterOfMass::setRow(int row, const std::string& massText, const std::string& positionText) {
    if (row < 0 || row >= kRows) return;
    mass_[static_cast<std::size_t>(row)] = parseNumberF(massText);
    position_[static_cast<std::size_t>(row)] = parseNumber(positionText);
    massTyped_[static_cast<std::size_t>(row)] = typedDecimal(massText);
    positionTyped_[static_cast<std::size_t>(row)] = typedDecimal(positionText);
    const double x = center();
    result_ = "= " + formatMask(x, "#.00") + " m";
    compact_ = "= " + formatMask(x, "#.00e") + " m";
}

namespace {

// Σm·x taken exactly (each moment split into its rounded product and that
// product's error) and rounded once, scaled by 2^-scale.
double moments(const std::array<float, CenterOfMass::kRows>& mass,
               const std::array<double, CenterOfMass::kRows>& position, int scale) {
    ExactSum sum;
    for (std::size_t i = 0; i < mass.size(); ++i) sum.addProduct(std::ldexp(position[i], -scale), mass[i]);
    return sum.value();
}

// A mass below 2^128 at a position below 2^1024, 24 of them: scaled by 2^-133
// their moments and the sum of them stay within the double range.
constexpr int kMomentScale = 133;

}  // namespace

// The moments of the typed decimals over a total of exactly 0: an infinity
// of their sign, or not a number where they are 0 too; none where a decimal
// is not known or the masses typed do not add up to 0.
std::optional<float> CenterOfMass::noCentre() const {
    std::optional<ExactDecimal> total = ExactDecimal{}, moments = ExactDecimal{};
    for (std::size_t i = 0; i < massTyped_.size(); ++i) {
        const std::optional<ExactDecimal>&m = massTyped_[i], &x = positionTyped_[i];
        if (!m || !x || !total || !moments) return std::nullopt;
        total = sum(*total, *m);
        const std::optional<ExactDecimal> moment = product(*m, *x);
        moments = moment ? sum(*moments, *moment) : std::nullopt;
    }
    if (!total || !total->zero() || !moments) return std::nullopt;
    if (moments->zero()) return std::numeric_limits<float>::quiet_NaN();
    return moments->negative() ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

float CenterOfMass::center() const {
    if (const std::optional<float> none = noCentre()) return *none;
    ExactSum total;
    for (float m : mass_) total.add(m);
    const double sum = moments(mass_, position_, 0);
    if (std::isfinite(sum)) return static_cast<float>(sum / total.value());
    // Moments beyond the double range (1e38 kg at 1e300 m), which may cancel.
    return static_cast<float>(std::ldexp(moments(mass_, position_, kMomentScale) / total.value(), kMomentScale));
}

}  // namespace orrimax::lab
