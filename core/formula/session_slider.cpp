// The slider strip of the formula engine: binding it to a value field,
// sweeping that field, and the step label.
#include <cmath>

#include "core/formula/precision.h"
#include "core/formula/session.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {

// (final − initial)/100: the difference in single precision, the division in
// double. Bounds of opposite signs can lie farther apart than the single
// range holds (-3e38 to 3e38); their difference is then taken in double, where
// it is exact, so the sweep still runs from the one bound to the other rather
// than through an infinite step (whose position 0 gave NaN).
double sliderStep(const SliderStrip& s) {
    const float initial = parseNumberF(s.initialText);
    const float final = parseNumberF(s.finalText);
    const float difference = final - initial;
    const double span = std::isfinite(difference) ? difference : static_cast<double>(final) - initial;
    return quot(span, static_cast<double>(SliderStrip::kLastPosition));
}

}  // namespace

void FormulaSession::fieldInputMethod() {
    const Row& row = rowAt(fieldInputSelection_);
    // Bound to the unknown, the strip is greyed and disabled.
    const bool active = unknownOf(key()) != fieldInputSelection_ + 1;
    slider_.varName = active ? row.label : "--";
    slider_.unitName = active ? row.unit : "--";
    slider_.greyText = !active;
    slider_.stepEnabled = active;
    slider_.controlsEnabled = active;
}

void FormulaSession::setSliderPosition(int position) {
    if (position < 0) position = 0;
    if (position > SliderStrip::kLastPosition) position = SliderStrip::kLastPosition;
    if (position == slider_.position) return;
    slider_.position = position;
    sweep();
}

void FormulaSession::sweep() {
    const float initial = parseNumberF(slider_.initialText);
    const float value = static_cast<float>(slider_.position * sliderStep(slider_) + initial);
    if (validRow(fieldInputSelection_)) setFieldText(fieldInputSelection_, formatMask(value, "-#.00"));
}

void FormulaSession::editInitialBound(std::string_view text) {
    slider_.initialText = text;
    updateStepText();
}

void FormulaSession::editFinalBound(std::string_view text) {
    slider_.finalText = text;
    updateStepText();
}

// The difference carries single precision only, and so does the step shown.
// No step shows "0" whatever its sign bit: bounds typed "0" and "-0" differ
// by −0, which toText writes "-0".
void FormulaSession::updateStepText() {
    slider_.stepText = "∆ = " + computedText(static_cast<float>(sliderStep(slider_)));
}

// The menu's slider commands press the strip's buttons, which do nothing
// while the strip is disabled.
void FormulaSession::incrementSlider() {
    if (slider_.controlsEnabled) setSliderPosition(slider_.position + 1);
}

void FormulaSession::decrementSlider() {
    if (slider_.controlsEnabled) setSliderPosition(slider_.position - 1);
}

}  // namespace orrimax::formula
