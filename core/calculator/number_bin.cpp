#include "core/calculator/number_bin.h"

#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

constexpr std::size_t kPlaceholders = 2;

}  // namespace

void NumberBin::open() {
    rows_ = {{"1", ""}};
    if (store_.size() <= kPlaceholders) {
        store_.assign(kPlaceholders, 0.0f);
        value_ = store_;
    }
}

void NumberBin::activate() {
    value_ = store_;
    rebuild();
}

void NumberBin::insert(std::string_view text) {
    const float v = parseNumberF(text);
    value_.push_back(v);
    store_.push_back(v);
    rebuild();
}

void NumberBin::clearList() {
    value_.assign(kPlaceholders, 0.0f);
    rows_ = {{"1", ""}, {"", ""}};
}

void NumberBin::rebuild() {
    rows_.clear();
    if (value_.size() < kPlaceholders) return;
    const std::size_t last = value_.size() - 1;  // the placeholders count, as in the list's numbering
    for (std::size_t r = 0; r < last; ++r) {
        BinRow row{std::to_string(r + 1), ""};
        if (r + 1 < last) row.value = toText(value_[last - r]);
        rows_.push_back(row);
    }
}

BinClick NumberBin::click(int row) const {
    BinClick c;
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) c.clipboard = rows_[static_cast<std::size_t>(row)].value;
    c.rowLabel = "Row # " + std::to_string(row + 1) + " =";
    return c;
}

}  // namespace orrimax::calculator
