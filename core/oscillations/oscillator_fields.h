#pragma once
// The oscillator's input fields and how an edit of one rewrites the others.
//
// The chooser picks a mass on a spring (row 0: k in N/m, m in kg) or a simple
// pendulum (row 1: g in m/s², L in m); either way ω = √(first / second), in
// rad/s. The period T (s), the frequency f (Hz) and ω are kept derived from
// one another: f = 1/T, ω = 2π/T, f = ω/2π, ω = 2πf. Every derived value is written
// with the mask "-#.0###" (2 → "2.0", 0.25 → ".25"); an infinite value (the
// period of a standing oscillator) is written "∞" and reads back as infinite,
// a value that is no number at all (0 ÷ 0, the root of a negative quotient)
// leaves the field empty, and the fields derived from it too. All
// arithmetic in double precision; other texts read leniently.
//
// Writing a field's text runs that field's handler when the text changes, and
// the handler's own writes run further handlers before it goes on (the
// cascade). A handler is not run again inside itself: when its field is
// rewritten while it runs, it runs once more after it has finished, at most
// a few times in all. So every cascade ends after a bounded number of writes,
// and an edit of any of the five fields k, m, T, f and ω ends with ω, f and T
// agreeing to their shown decimals.
//
// A derived value keeps its unrounded value beside its four-decimal text, and
// the handlers it raises (and the graph, read-out and panel) compute from
// that value, not from the text: computed again from rounded texts, ω would
// drift with every step of a cascade (k 100 then M 1 would end on ω 9.9997).
// So after an edit of k or m, ω is √(k/m) to its shown decimals and f and T
// follow from it. A text the user types counts as typed.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::oscillations {

enum class Field : std::size_t {
    Parameter1,  // optfield1: k or g
    Parameter2,  // optfield2: m or L
    Period,      // period: T
    Frequency,   // frequencyy: f
    Omega,       // omega: ω
    Amplitude,   // amplitude: A
    Phase,       // phase: δ
    Damping,     // decayconstant: b
};
inline constexpr std::size_t kFieldCount = 8;

// The chooser's rows and the captions each one gives the first two rows.
// A spring's energy is in joules; a pendulum, whose mass is not asked for,
// has its energy per kilogram of bob. The damping constant b enters the decay
// rate b/2m, where the pendulum's length stands in the mass's place: so b is
// in kg/s for the spring and in m/s for the pendulum.
struct OscillatorKind {
    const char* caption;
    const char* name1;  // caption of the first parameter
    const char* name2;
    const char* unit1;
    const char* unit2;
    const char* parameter1;  // text put into the first parameter field
    bool energyPerKilogram;
    const char* energyUnit;
    const char* dampingUnit;
};
inline constexpr std::array<OscillatorKind, 2> kOscillatorKinds{{
    {"Mass on a Spring", "k:", "M:", "N/m", "kg", "", false, "J", "kg/s"},
    {"Pendulum", "g:", "L:", "m/s²", "m", "9.8", true, "J/kg", "m/s"},
}};

inline constexpr double kTwoPi = 6.283185307179586;

inline constexpr const char* kInfinityText = "∞";

// A derived value as written into a field, and a field's text as a number.
std::string derivedText(double value);
double fieldValue(std::string_view text);

class OscillatorFields {
public:
    OscillatorFields();

    // The window opens: the chooser gets its rows and row 0 is selected.
    void open();
    // A chooser row selected (by the user or by code).
    void choose(int row);
    // The user changed a field's text.
    void edit(Field field, std::string_view text);

    const std::string& text(Field field) const { return texts_[std::size_t(field)]; }
    double value(Field field) const;
    int chosenRow() const { return row_; }  // -1 before the chooser has rows
    bool parametersEnabled() const { return enabled_; }
    const char* name1() const { return name1_; }
    const char* name2() const { return name2_; }
    const char* unit1() const { return unit1_; }
    const char* unit2() const { return unit2_; }
    const char* dampingUnit() const { return dampingUnit_; }
    // Field writes made by the handlers since the last user action.
    int cascadeWrites() const { return writes_; }

private:
    // Writes a derived value as its text; `write` of a plain text (the
    // chooser's parameter) keeps no unrounded value.
    void writeValue(Field field, double value);
    void write(Field field, std::string text, std::optional<double> exact = std::nullopt);
    void raise(Field field);
    void parameterChanged(bool second);
    void periodChanged();
    void frequencyChanged();
    void omegaChanged();

    std::array<std::string, kFieldCount> texts_;
    std::array<std::optional<double>, kFieldCount> exact_{};  // unrounded derived values
    static constexpr int kMaxRuns = 4;  // runs of one handler per write that raised it
    std::array<bool, kFieldCount> running_{};
    std::array<bool, kFieldCount> pending_{};
    int row_ = -1;
    bool enabled_ = false;
    const char* name1_ = "k:";
    const char* name2_ = "m:";
    const char* unit1_ = "N/m";
    const char* unit2_ = "Kg";
    const char* dampingUnit_ = "kg/s";
    int writes_ = 0;
};

}  // namespace orrimax::oscillations
