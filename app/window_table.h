#pragma once
// The application's tool table: one row per window of the product, built or
// not. It is the one place a tool's window name, menu command, toolbar caption
// and factory are written; see core/formula/ADDING_A_TOOL.md.
#include <span>

#include "platform/tool_row.h"

namespace orrimax {

std::span<const ToolRow> toolTable();

// The main window's row, the table's first: the window start-up shows.
const ToolRow& mainWindowRow();

// Registers every built window of the table with the window registry.
void registerWindows();

}  // namespace orrimax
