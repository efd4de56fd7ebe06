#pragma once
// The number bin: numbers the user keeps for the rest of the run, listed
// newest first; a click on a row hands its number out for the clipboard.
//
// The run's store (held by the application object, never saved) and the
// window's working copy both hold two placeholder zeros followed by the kept
// numbers in the order they were inserted; the placeholders are never shown.
// The list is made from the working copy: rows numbered from 1, the newest
// number in row 1, and a last numbered row with no value. Insert Value adds
// to both; Clear List empties only the working copy, so every number of the
// run comes back when the window is next activated. Rows are made when asked
// for, so an insert costs the same however many numbers are kept.
//
// Numbers are single precision: a typed text is read leniently in double
// precision (not a number reads as 0) and rounded; each is shown with the
// default number-to-text conversion of a float. A number beyond the float
// range is kept as infinite and shows "INF" or "-INF": the bin keeps numbers
// to hand back, and the largest float in place of 1e39 would be a different
// number shown as if it were the one typed.
#include <string>
#include <string_view>
#include <vector>

namespace orrimax::calculator {

struct BinRow {
    std::string number;  // "1", "2", …; empty for the blank row after Clear List
    std::string value;   // the number's text; empty for the last row
    friend bool operator==(const BinRow&, const BinRow&) = default;
};

struct BinClick {
    std::string clipboard;  // the row's value text, also shown under the list
    std::string rowLabel;   // "Row # 1 ="
};

class NumberBin {
public:
    explicit NumberBin(std::vector<float>& store) : store_(store) {}

    // The window's opening: the list's first row, and the two placeholders
    // in the store when nothing has been kept in this run yet.
    void open();
    // The window becomes active: the working copy is reloaded from the store.
    void activate();
    // Insert Value with the text typed.
    void insert(std::string_view text);
    // Clear List: the working copy back to its placeholders, the list to two
    // empty rows; the store keeps every number.
    void clearList();
    // A click on any cell of `row` (0 at the top).
    BinClick click(int row) const;

    // The list: its length, one row (0 at the top), and every row at once.
    std::size_t rowCount() const;
    BinRow row(std::size_t r) const;
    std::vector<BinRow> rows() const;
    // Whether the list shows the working copy, where an insert adds one row
    // at the top (row 1 the new number, the others moved down one).
    bool showsKept() const { return shown_ == Shown::Kept && rowCount() > 0; }
    const std::vector<float>& workingCopy() const { return value_; }

private:
    // What the list shows: its one first row before the first activation,
    // the working copy, or the two empty rows of Clear List.
    enum class Shown { FirstRow, Kept, Cleared };

    std::vector<float>& store_;
    std::vector<float> value_;
    Shown shown_ = Shown::FirstRow;
};

}  // namespace orrimax::calculator
