/*
 * Puts a formula toolbar on a tool window and notes its first showing among the application's
 * start-up steps.
 */
#include "app/formula_window_placeholder.h"

#include "app/app.h"
#include "app/formula_toolbar.h"

namespace orrimax {

FormulaWindowPlaceholder::FormulaWindowPlaceholder(QWidget* parent)
    : ToolWindow(QStringLiteral("formulaWindow"), parent), toolbar_(new FormulaToolbar(this)) {
    setWindowTitle(QStringLiteral("Orrimax"));
    addToolBar(Qt::TopToolBarArea, toolbar_);
    setContentSize(1040, 594, false);
}

void FormulaWindowPlaceholder::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    if (App* a = App::instance()) {
        // Later shows find launchDone already 1 and add no second entry.
        if (a->launchDone == 0) a->startupSteps << QStringLiteral("formulaWindow.open");
        a->launchDone = 1;
    }
}

}  // namespace orrimax
