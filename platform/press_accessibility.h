#pragma once
// What assistive technology hears of a picture or hot-spot that acts when it
// is clicked (a help mark, a circuit cell, an element of the periodic table):
// a button, heard by its accessible name (control characters read as a
// blank), whose press action clicks it as the pointer does, at its centre.
// Without this such a widget is an unnamed filler that a screen reader can
// neither tell apart nor activate.
class QWidget;

namespace orrimax {

// Exposes `w` as a button from now on, heard by its accessible name.
void exposeAsButton(QWidget* w);

}  // namespace orrimax
