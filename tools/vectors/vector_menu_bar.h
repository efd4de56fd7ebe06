#pragma once
// The vector calculator's own menu bar: File (Close Window, Quit), Edit (the
// standard editing commands), Navigation (previous and next vector, the four
// quadrants, the angle reference), Features (the other tools) and Internet.
// Every command goes to the calculator's handlers first, then to the
// application's handlers of the same item name.
class QMenuBar;
class QWidget;

namespace orrimax::vectors {

QMenuBar* makeVectorMenuBar(QWidget* window);

}  // namespace orrimax::vectors
