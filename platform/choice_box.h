#pragma once
// A pop-up menu's choice, however it is made: the pop-up, the keyboard, the
// wheel or assistive technology all change the current row, and picking the
// row already shown counts too (a change signal alone would miss it). Rows the
// code sets itself belong under a QSignalBlocker.
#include <QObject>
#include <functional>

class QComboBox;

namespace orrimax {

void onChosen(QComboBox* box, QObject* context, std::function<void(int row)> chosen);

}  // namespace orrimax
