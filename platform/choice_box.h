#pragma once
// A pop-up menu's choice, however it is made: the pop-up, the keyboard, the
// wheel or assistive technology all change the current row, and picking the
// row already shown counts too (a change signal alone would miss it). Rows the
// code sets itself belong under a QSignalBlocker. And a list's choice, which
// follows its current row, also when assistive technology only selects a row.
#include <QObject>
#include <functional>

class QAbstractItemView;
class QComboBox;

namespace orrimax {

void onChosen(QComboBox* box, QObject* context, std::function<void(int row)> chosen);

// A row of `view` selected without becoming its current row, as assistive
// technology selects one (the view's table interface selects, a click or a
// key moves the current row as well), becomes the current and only selected
// row, as a click makes it: a window that shows what the current row chooses
// follows the selection. Call once the view has its model.
void currentFollowsSelection(QAbstractItemView* view);

}  // namespace orrimax
