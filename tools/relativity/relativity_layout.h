#pragma once
// Where the relativistic-effects window's controls stand: one row per
// control, in the window's content coordinates (also for controls inside a
// group box or the page panel).
#include <QRect>
#include <array>

namespace orrimax::relativity {

// A caption or unit label beside a field.
struct LabelSpot {
    const char* name;
    const char* text;
    QRect geometry;
};

// One input field of a reference plane with its caption and unit.
struct PlaneFieldRow {
    const char* field;
    QRect geometry;
    LabelSpot caption;  // right-aligned, with the tooltip below
    LabelSpot unit;
    const char* tooltip;
};

// One reference plane: its group box and its four fields, top row first.
struct PlaneBoxRow {
    const char* box;
    const char* caption;
    QRect geometry;
    std::array<PlaneFieldRow, 4> fields;  // velocity, length, mass, time
};
extern const std::array<PlaneBoxRow, 3> kPlaneBoxes;

// One result group: its box and the top-left of its first label; the four
// labels stand 23 points apart, 165 wide.
struct ResultBoxRow {
    const char* box;
    int observer;  // plane index 0..2
    int observed;
    QRect geometry;
    QPoint firstLabel;
};
extern const std::array<ResultBoxRow, 6> kResultBoxes;
inline constexpr int kResultLabelStep = 23;
inline constexpr QSize kResultLabelSize{165, 20};

// One speed converter: its group box, input and result fields and labels.
struct ConverterRow {
    const char* box;
    const char* caption;
    QRect geometry;
    const char* input;
    QRect inputGeometry;
    LabelSpot inputUnit;
    LabelSpot equals;
    double equalsPoints;
    const char* result;
    QRect resultGeometry;
    LabelSpot resultUnit;
};
extern const std::array<ConverterRow, 2> kConverters;

inline constexpr int kNarrowWidth = 644;
inline constexpr int kWideWidth = 886;
inline constexpr int kWindowHeight = 560;

}  // namespace orrimax::relativity
