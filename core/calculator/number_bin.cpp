/*
 * Builds the list's rows on demand from a working copy of a number store that is owned elsewhere.
 * An insert appends to both vectors, clearing resets only the copy, and activation reloads the
 * copy from the store. The shown state decides whether rows come from the copy or are the fixed
 * ones of an opening or cleared list.
 */
#include "core/calculator/number_bin.h"

#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

constexpr std::size_t kPlaceholders = 2;

}  // namespace

void NumberBin::open() {
    shown_ = Shown::FirstRow;
    if (store_.size() <= kPlaceholders) {
        store_.assign(kPlaceholders, 0.0f);
        value_ = store_;
    }
}

void NumberBin::activate() {
    value_ = store_;
    shown_ = Shown::Kept;
}

void NumberBin::insert(std::string_view text) {
    const float v = static_cast<float>(parseNumber(text));  // beyond the float range: infinite
    value_.push_back(v);
    store_.push_back(v);
    shown_ = Shown::Kept;
}

void NumberBin::clearList() {
    value_.assign(kPlaceholders, 0.0f);
    shown_ = Shown::Cleared;
}

std::size_t NumberBin::rowCount() const {
    switch (shown_) {
    case Shown::FirstRow: return 1;
    case Shown::Cleared: return 2;
    case Shown::Kept: break;
    }
    // The placeholders count, as in the list's numbering: one row per kept
    // number and a last one without a value.
    return value_.size() < kPlaceholders ? 0 : value_.size() - 1;
}

BinRow NumberBin::row(std::size_t r) const {
    if (r >= rowCount()) return {};
    if (shown_ == Shown::Cleared && r > 0) return {"", ""};
    BinRow row{std::to_string(r + 1), ""};
    const std::size_t last = value_.size() - 1;
    // With value_ {0, 0, 5, 7}, last is 3: r = 0 reads index 3 (7), r = 1 reads index 2 (5), and r
    // = 2 fails 3 < 3, so no placeholder is read.
    if (shown_ == Shown::Kept && r + 1 < last) row.value = toText(value_[last - r]);
    return row;
}

std::vector<BinRow> NumberBin::rows() const {
    std::vector<BinRow> all;
    all.reserve(rowCount());
    for (std::size_t r = 0; r < rowCount(); ++r) all.push_back(row(r));
    return all;
}

BinClick NumberBin::click(int row) const {
    BinClick c;
    if (row >= 0) c.clipboard = this->row(static_cast<std::size_t>(row)).value;
    c.rowLabel = "Row # " + std::to_string(row + 1) + " =";
    return c;
}

}  // namespace orrimax::calculator
