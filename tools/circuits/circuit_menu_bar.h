#pragma once
// The circuit simulator's own menu bar: File (Close Window, Quit), Edit (the
// standard editing commands) and Select (the four components, Cmd+1 to Cmd+4).
class QMenuBar;
class QWidget;

namespace orrimax::circuits {

// A new bar for `window`; its commands go to `window`'s handlers first.
QMenuBar* makeCircuitMenuBar(QWidget* window);

}  // namespace orrimax::circuits
