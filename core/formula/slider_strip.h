#pragma once
// The slider strip under the value rows: it sweeps one value field from an
// initial to a final value in 100 steps (positions 0 to 100). Position p
// writes initial + p × (final − initial)/100 into the swept field through the
// mask "-#.00"; the bounds are read in single precision, their difference in
// single precision, the division and the sweep value in double.
#include <string>

namespace orrimax::formula {

struct SliderStrip {
    static constexpr int kLastPosition = 100;

    std::string varName = " a = ";   // the swept field's variable label, "--" when unbound
    std::string unitName = "m";      // its unit, "--" when unbound
    std::string initialText = "0";   // bound at position 0
    std::string finalText = "100";   // bound at position 100
    std::string stepText = "∆ = 1";  // "∆ = " and the step
    int position = 0;
    bool controlsEnabled = true;     // bound fields, slider and the two buttons
    bool stepEnabled = true;         // the step label
    bool greyText = false;           // labels in RGB(130,130,130) instead of black
};

}  // namespace orrimax::formula
