#pragma once
// What assistive technology hears of a label: the text it shows as one line,
// its line breaks (a result's carriage return, a paragraph's blank line) and
// any other control character read as a blank, so no name carries a control
// character. A label given an accessible name of its own is heard by that
// name, cleaned the same way.
#include <QString>

namespace orrimax {

// `text` with every run of control characters made one blank.
QString withoutControlCharacters(const QString& text);

// Installs the rule for every label of the application.
void cleanLabelNames();

}  // namespace orrimax
