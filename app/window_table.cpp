#include "app/window_table.h"

#include "app/about_window.h"
#include "app/formula_window_placeholder.h"
#include "platform/window_registry.h"
#include "tools/circuits/circuit_window.h"
#include "tools/circuits/resistor_window.h"

namespace orrimax {

void registerWindows() {
    auto& r = WindowRegistry::instance();
    r.add(QStringLiteral("formulaWindow"), [] { return new FormulaWindowPlaceholder(); });
    r.add(QStringLiteral("aboutwindow"), [] { return new AboutWindow(); });
    r.add(QStringLiteral("zadavezOro"), [] { return new circuits::CircuitWindow(); });
    r.add(QStringLiteral("resistorcalc"), [] { return new circuits::ResistorWindow(); });
}

}  // namespace orrimax
