/*
 * Fills an IconToolbar from the button catalogue, one item per entry in catalogue order, and gives
 * it a fixed compact look.
 */
#include "formula/formula_toolbar.h"

#include <vector>

#include "core/app/toolbar_catalogue.h"
#include "platform/text.h"

namespace orrimax::formula {

namespace {

// Nineteen captioned buttons share the main window's width, their captions
// in a condensed face.
constexpr int kIconSize = 28;
// Spacing, padding and button margins are all zero, leaving the width to the buttons themselves;
// any margin added here is paid once per button across the row.
ToolbarLook formulaLook() {
    return {.spacing = 0,
            .padding = 0,
            .buttonPadding = QMargins(),
            .fontFamily = QStringLiteral("DejaVu Sans Condensed"),
            .fontPixels = 10,
            .hover = QColor(0xE3, 0xEB, 0xF9),
            .pressed = QColor(0xC9, 0xD8, 0xF2),
            .radius = 4,
            .disabledCaption = QColor(0xA0, 0xA7, 0xB0)};
}

}  // namespace

FormulaToolbar::FormulaToolbar(QWidget* parent)
    : IconToolbar(QStringLiteral("FormulaToolbar1"), kIconSize, formulaLook(), parent) {
    std::vector<ToolbarItem> items;
    // A flexible space gets an empty caption whatever its catalogue entry holds, while its name
    // and icon pass through like a button's.
    for (const ToolbarButton& b : mainToolbarButtons())
        items.push_back({qs(b.name), b.flexibleSpace() ? QString() : qs(b.caption), qs(b.icon), QString()});
    addItems(items, false);
}

}  // namespace orrimax::formula
