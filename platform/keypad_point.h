#pragma once
// The keypad's decimal key types the decimal point in every text field. Orrimax
// reads numbers with "." only, while keyboard layouts such as the German one
// make that key write ",": "9", the key, "5" then read as 9. A comma typed on
// the main keyboard stays a comma, as typed.

class QCoreApplication;

namespace orrimax {

// Installs the rule above for every line edit of the application.
void typeThePointFromTheKeypad(QCoreApplication* application);

}  // namespace orrimax
