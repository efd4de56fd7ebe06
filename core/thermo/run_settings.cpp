#include "core/thermo/run_settings.h"

#include <algorithm>

#include "core/numbers/number_text.h"

namespace orrimax::thermo {

void RunSettings::chooseMode(int row) {
    if (row == 0 || row == 1) modeRow_ = row;
}

void RunSettings::modeNext() {
    if (!modeNextEnabled_) return;
    modeStep_ = std::min(modeStep_ + 1, 1);
    chooseMode(modeStep_);
    modeNextEnabled_ = false;
}

void RunSettings::modePrevious() {
    if (modeNextEnabled_) return;
    modeStep_ = std::max(modeStep_ - 1, 0);
    modeNextEnabled_ = true;
    chooseMode(modeStep_);
}

std::string_view RunSettings::titleA() const { return modeRow_ == 1 ? "System A" : "System"; }
std::string_view RunSettings::titleB() const { return modeRow_ == 1 ? "System B" : "Heat Bath"; }

float RunSettings::contactArea() const { return parseNumberF(contactText_); }

void RunSettings::moveSlider(int value) {
    value = std::clamp(value, kSliderMinimum, kSliderMaximum);
    if (value == sliderValue_) return;
    sliderValue_ = value;
    incrementLabel_ = "( " + formatMask(timeIncrement(), "#.##") + " s )";
}

float RunSettings::timeIncrement() const { return float(double(sliderValue_) / 50.0); }

float RunSettings::span() const { return parseNumberF(spanText_); }

void RunSettings::chooseGraph(int row) {
    if (row == 0 || row == 1) graphRow_ = row;
}

void RunSettings::graphNext() {
    graphStep_ = std::min(graphStep_ + 1, 1);
    chooseGraph(graphStep_);
}

void RunSettings::graphPrevious() {
    graphStep_ = std::max(graphStep_ - 1, 0);
    chooseGraph(graphStep_);
}

}  // namespace orrimax::thermo
