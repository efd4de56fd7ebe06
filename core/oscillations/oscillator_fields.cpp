#include "core/oscillations/oscillator_fields.h"

#include <cmath>
#include <limits>

#include "core/numbers/number_text.h"

namespace orrimax::oscillations {

std::string derivedText(double value) {
    if (std::isnan(value)) return std::string();
    if (std::isinf(value)) return value > 0 ? kInfinityText : "-" + std::string(kInfinityText);
    // From 2^53 on, the digits the double carries, then zeros.
    return formatMaskCarried(value, "-#.0###");
}

double fieldValue(std::string_view text) {
    if (text == kInfinityText) return std::numeric_limits<double>::infinity();
    if (text.size() > 1 && text[0] == '-' && text.substr(1) == kInfinityText)
        return -std::numeric_limits<double>::infinity();
    // A zero typed with a minus sign ("-0", "-.0") is zero: read as −0, it
    // made 1/f and 2π/ω −∞, so ω typed -0 showed a period of -∞.
    const double value = parseNumber(text);
    return value == 0 ? 0.0 : value;
}

OscillatorFields::OscillatorFields() {
    texts_[std::size_t(Field::Parameter1)] = "10";
    texts_[std::size_t(Field::Parameter2)] = "5";
    texts_[std::size_t(Field::Amplitude)] = "10";
    texts_[std::size_t(Field::Phase)] = "0";
    texts_[std::size_t(Field::Damping)] = "2";
}

double OscillatorFields::value(Field field) const {
    if (const auto& exact = exact_[std::size_t(field)]) return *exact;
    return fieldValue(text(field));
}

void OscillatorFields::open() { choose(0); }

void OscillatorFields::choose(int row) {
    if (row < 0 || row >= int(kOscillatorKinds.size())) return;
    writes_ = 0;
    row_ = row;
    const OscillatorKind& kind = kOscillatorKinds[std::size_t(row)];
    name1_ = kind.name1;
    name2_ = kind.name2;
    unit1_ = kind.unit1;
    unit2_ = kind.unit2;
    dampingUnit_ = kind.dampingUnit;
    write(Field::Parameter1, kind.parameter1);
    enabled_ = true;
}

void OscillatorFields::edit(Field field, std::string_view text) {
    writes_ = 0;
    std::string& slot = texts_[std::size_t(field)];
    if (slot == text) return;
    slot = text;
    exact_[std::size_t(field)].reset();
    raise(field);
}

void OscillatorFields::writeValue(Field field, double value) {
    // "∞" reads back as infinite. A value that is no number is kept beside
    // its empty text, so the values derived from it have none either: read
    // as 0, the empty ω of √(−10 / 5) gave f = 0 and T = ∞, and further down
    // the cascade ω = ∞ and T = 0.
    write(field, derivedText(value), std::isinf(value) ? std::nullopt : std::optional<double>(value));
}

void OscillatorFields::write(Field field, std::string text, std::optional<double> exact) {
    std::string& slot = texts_[std::size_t(field)];
    // The same text raises nothing, but the field now holds the newer value.
    exact_[std::size_t(field)] = exact;
    if (slot == text) return;
    ++writes_;
    slot = std::move(text);
    // A field whose handler is still at work is not handled again inside it:
    // the handler runs once more when it has finished.
    if (running_[std::size_t(field)]) pending_[std::size_t(field)] = true;
    else raise(field);
}

void OscillatorFields::raise(Field field) {
    const std::size_t i = std::size_t(field);
    int runs = 0;
    do {
        pending_[i] = false;
        running_[i] = true;
        switch (field) {
            case Field::Parameter1: parameterChanged(false); break;
            case Field::Parameter2: parameterChanged(true); break;
            case Field::Period: periodChanged(); break;
            case Field::Frequency: frequencyChanged(); break;
            case Field::Omega: omegaChanged(); break;
            case Field::Amplitude:
            case Field::Phase:
            case Field::Damping: break;
        }
        running_[i] = false;
    } while (pending_[i] && ++runs < kMaxRuns);
    pending_[i] = false;
}

void OscillatorFields::parameterChanged(bool second) {
    const double k = value(Field::Parameter1), m = value(Field::Parameter2);
    double omega = 0;
    if (row_ == 0 || row_ == 1) {
        omega = std::sqrt(k / m);
        // 0 over a negative parameter is −0, whose root is −0 and whose
        // period 2π/ω would be −∞: the oscillator stands all the same.
        if (omega == 0) omega = 0;
        writeValue(Field::Omega, omega);
        // f and T follow ω here too: when ω's text stays the same, its own
        // handler does not run, and they would keep the last ω's values.
        const double f = omega / kTwoPi;
        writeValue(Field::Frequency, f);
        writeValue(Field::Period, 1 / f);
    }
    // The second field's handler writes ω once more, which puts it back when
    // the cascade of the first write has changed it.
    if (second) writeValue(Field::Omega, omega);
}

void OscillatorFields::periodChanged() {
    const double T = value(Field::Period);
    const double f = 1 / T, omega = kTwoPi / T;
    writeValue(Field::Frequency, f);
    writeValue(Field::Omega, omega);
}

void OscillatorFields::frequencyChanged() {
    const double f = value(Field::Frequency);
    writeValue(Field::Period, 1 / f);
    // ω from the frequency itself: taken from the period's four decimals it
    // would disagree with a frequency above a few hertz.
    writeValue(Field::Omega, kTwoPi * f);
}

void OscillatorFields::omegaChanged() {
    const double omega = value(Field::Omega);
    const double f = omega / kTwoPi;
    writeValue(Field::Frequency, f);
    writeValue(Field::Period, 1 / f);
}

}  // namespace orrimax::oscillations
