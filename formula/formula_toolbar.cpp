#include "formula/formula_toolbar.h"

#include <vector>

#include "core/app/toolbar_catalogue.h"
#include "platform/text.h"

namespace orrimax::formula {

namespace {

// Nineteen captioned buttons share the main window's width.
constexpr int kIconSize = 28;
const char* const kStyle =
    "QToolBar { spacing: 0px; padding: 0px; }"
    "QToolButton { padding: 0px; margin: 0px; border: none; font-family: 'DejaVu Sans Condensed'; font-size: 10px; }"
    "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
    "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"
    "QToolButton:disabled { color: #A0A7B0; }";

}  // namespace

FormulaToolbar::FormulaToolbar(QWidget* parent)
    : IconToolbar(QStringLiteral("FormulaToolbar1"), kIconSize, QString::fromLatin1(kStyle), parent) {
    std::vector<ToolbarItem> items;
    for (const ToolbarButton& b : mainToolbarButtons())
        items.push_back({qs(b.name), b.flexibleSpace() ? QString() : qs(b.caption), qs(b.icon), QString()});
    addItems(items, false);
}

}  // namespace orrimax::formula
