#pragma once
// The media both pop-ups of the optics window offer, in their list order
// (not sorted by index). Choosing a medium writes its index text into that
// side's index field; a medium listed with a range writes one end of it.
// The last row, "Custom", writes nothing: it marks a typed index.
#include <optional>
#include <span>
#include <string_view>

namespace orrimax::optics {

struct Medium {
    std::string_view listText;   // the row as the pop-up shows it
    std::string_view indexText;  // written into the index field; empty for "Custom"
};

std::span<const Medium> media();
// The row of "Custom".
int customRow();
// The index text row `row` writes; nothing for "Custom", no selection (-1)
// or a row outside the list.
std::optional<std::string_view> indexTextForRow(int row);

}  // namespace orrimax::optics
