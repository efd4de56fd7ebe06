#pragma once
// The vector calculator: 24 plane vectors, each entered by magnitude and
// direction or by its X and Y components, summed into a resultant.
//
// Every vector keeps five texts as the data list shows them ("#", "Mag",
// "Angle(º)", "X", "Y"), its quadrant (1 to 4), its angle reference, its own
// entry mode and the form its numbers were last typed in. A vector typed by
// magnitude and direction is resolved from its "Mag" and "Angle(º)" texts
// (see vector_resolution.h); one typed by components from its "X" and "Y"
// texts. Those texts stay exactly as typed; the other pair is a read-out:
//   - the current vector's X and Y, once it has been typed, "-#.00";
//   - every vector typed by components gets its magnitude ("#.000") and its
//     angle from its own reference axis ("#.000"; "0" for the zero vector).
// Switching the entry mode changes what the next edit types, nothing else:
// no text is converted, so a vector never passes through its rounded
// read-outs (0.004 at 30º stays 0.004 at 30º, there and back).
// Texts are read leniently (anything that is not a number reads 0) and
// rounded to single precision before any arithmetic.
//
// The resultant: Σx and Σy told exactly and rounded once to float
// (resultant_sum.h), so vectors that cancel sum to the zero vector; a sum
// that is zero with each magnitude taken as typed rather than in single
// precision is zero too (7.77 due south and (0, 7.77) by components);
// M = sqrt(Σx² + Σy²) (squares in float, root in double, rounded to float), θ = 57.29578 atan(Σy / Σx) in
// double rounded to float, worded by the resultant's quadrant. A resultant
// on an axis is worded as the quadrant it borders counterclockwise (the +x
// axis as quadrant I, +y as I, -x as II, -y as IV); at the origin, and where
// both sums lie beyond the float range (no angle can be told), the angle
// read-outs return to their placeholders.
#include <array>
#include <string>

#include "core/vectors/vector_resolution.h"

namespace orrimax::vectors {

struct CalculatorVector {
    std::string magnitude = "0";
    std::string angle = "0";
    std::string x = "0";
    std::string y = "0";
    int quadrant = 1;
    Reference reference = Reference::Horizontal;
    EntryMode mode = EntryMode::MagnitudeDirection;    // what the entry fields type
    EntryMode typedAs = EntryMode::MagnitudeDirection; // which pair of texts defines it
    bool typed = false;                                // no edit yet: every cell reads "0"
    // The same four texts as a list cell too narrow for them shows them: a
    // read-out magnitude, X or Y in exponent form to three significant digits
    // ("#.00e", "-#.00e": an X of 866025420118362222363605467136.00 is
    // 8.66e+29); a read-out angle, never longer than "90.000", and a text as
    // typed as they are.
    std::string magnitudeCompact = "0";
    std::string angleCompact = "0";
    std::string xCompact = "0";
    std::string yCompact = "0";
};

// The layout's texts of the angle read-outs before any resultant.
inline constexpr const char* kAnglePlaceholder = "\u03A3x =";

struct CalculatorReadouts {
    std::string xSum = "\u03A3x =";
    std::string ySum = "\u03A3y =";
    std::string magnitude = "M =";
    // The same three with their number in exponent form under "-#.00e"
    // ("M = 1.00e+30"), for a label too narrow for the fixed form.
    std::string xSumCompact = "\u03A3x =";
    std::string ySumCompact = "\u03A3y =";
    std::string magnitudeCompact = "M =";
    std::string angleFromHorizontal = kAnglePlaceholder;
    std::string angleFromVertical = kAnglePlaceholder;
    std::string angleFromOrigin = kAnglePlaceholder;
    bool xSumNegative = false;  // shown in red
    bool ySumNegative = false;
    std::string horizontalPicture;  // the resultant's quadrant diagrams; empty for none
    std::string verticalPicture;
};

class VectorCalculator {
public:
    static constexpr int kVectors = 24;

    VectorCalculator();

    int current() const { return current_; }
    // A vector by index 0 to 23; an index out of range gives a zero vector.
    const CalculatorVector& vector(int index) const;
    const CalculatorVector& currentVector() const { return vectors_[static_cast<std::size_t>(current_)]; }
    const CalculatorReadouts& readouts() const { return readouts_; }

    // Makes vector `index` current and recomputes; an index out of range
    // (-1 for "no selection") changes nothing and answers false.
    bool select(int index);
    // Steps to the next or previous vector; nothing at the ends.
    bool next() { return select(current_ + 1); }
    bool previous() { return select(current_ - 1); }

    // The current vector's entry mode: what the fields mean from the next
    // edit on. The vector, its texts and the results stay as they are.
    void setMode(EntryMode mode);
    EntryMode mode() const { return currentVector().mode; }
    // What the two entry fields show when the vector is chosen: its "Mag" and
    // "Angle(º)" texts, or its "X" and "Y" texts, by its entry mode.
    std::array<std::string, 2> fieldTexts() const;

    // The first or second entry field was edited (magnitude or X, angle or
    // Y): the two fields as they read now become the vector in the entry
    // mode, stored as typed; in components mode the signs of both choose the
    // quadrant. Recomputes.
    void editField(int field, const std::string& text, const std::string& otherFieldText);

    // Quadrant 1 to 4 and angle reference of the current vector, whatever
    // the entry mode; each recomputes.
    void setQuadrant(int quadrant);
    void setReference(Reference reference);
    void toggleReference();

    // The current vector's quadrant diagram.
    std::string quadrantPicture() const;

    // Resolves all 24 vectors, writes back the converted texts and the resultant.
    void compute();

private:
    void writeResultant(float sx, float sy);

    std::array<CalculatorVector, kVectors> vectors_{};
    int current_ = 0;
    CalculatorReadouts readouts_{};
};

}  // namespace orrimax::vectors
