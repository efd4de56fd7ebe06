#pragma once
// One equation of the formula catalogue, as data.
//
// An equation shows 1 to 5 value rows. Each row has a variable label and a
// unit; the abbreviation list under the description has five rows of its own
// (abbreviation, meaning) that are written alongside. The equation is solved
// for one row, the unknown (1-based: field 1 to 5), from the other rows.
//
// Row values reach a solver as FieldValues: the field texts parsed leniently,
// in double (`d`) and narrowed to single precision (`f`). Topics whose fields
// are single precision read `f` and compute in double from it; the others
// read `d`. A solver returns its value; the engine narrows it to single
// precision as the result. See core/formula/precision.h.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orrimax::formula {

inline constexpr int kFieldCount = 5;

// The five value fields of one solve, read once at its start.
struct FieldValues {
    std::array<float, kFieldCount> f{};   // narrowed to single precision
    std::array<double, kFieldCount> d{};  // as parsed, double precision

    // Reads field `row`'s text (0 to 4); a zero of either sign reads as 0.
    void read(int row, std::string_view text);
};

// Reads five field texts (lenient parse: text that is no number reads as 0).
FieldValues readFieldValues(std::span<const std::string, kFieldCount> texts);

// Computes the variable of field `unknown` (1 to 5) from the other fields;
// an unknown the equation has no formula for gives 0.
using Solver = double (*)(int unknown, const FieldValues& v);

// One value row: its label and unit beside the field, and row r of the
// abbreviation list. The abbreviation row is the list's own and may name a
// different variable from the field row of the same number.
struct FieldRow {
    std::string_view label{};         // "xi = "
    std::string_view unit{};          // "m", "m/s²"; "U" for a placeholder row
    std::string_view abbreviation{};  // list column 0, "" when unused
    std::string_view meaning{};       // list column 1, "" when unused
    bool keepsLabels = false;       // label and unit are left as they were (hidden row)
};

// A constant written into a row that reads 0 when the equation is shown
// ("9.80" for gravity).
struct Prefill {
    int row = -1;           // 0-based field row; -1 for none
    std::string_view text{};  // exactly as written into the field
};

inline constexpr int kMaxPrefills = 3;

struct Equation {
    int index = 0;                // row in the topic's equation list
    std::string_view listText{};    // text of that row
    std::string_view title{};       // title shown above the picture
    std::string_view picture{};     // picture resource name
    int rowCount = 0;             // rows shown, 1 to 5
    int defaultUnknown = 0;       // field solved for until the user picks another
    std::array<Prefill, kMaxPrefills> prefills{};
    std::array<FieldRow, kFieldCount> rows{};
    std::string_view description{};
    Solver solve = nullptr;       // null: listed but not solvable yet

    // An equation without a solver is only a list entry: selecting it lays
    // nothing out and solves nothing, and its result is 0.
    bool solvable() const { return solve != nullptr; }

    // The result for `unknown`, narrowed to single precision.
    float resultFor(int unknown, const FieldValues& values) const {
        return solve ? static_cast<float>(solve(unknown, values)) : 0.0f;
    }
};

struct Topic {
    int index = 0;               // row in the topic list, 0 to 12
    std::string_view name{};       // text of that row
    std::span<const Equation> equations{};
    // The first topic writes no result while the window is still opening,
    // so the start-up solve of its first equation leaves the fields alone.
    bool quietUntilLaunched = false;
};

}  // namespace orrimax::formula
