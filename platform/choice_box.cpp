#include "platform/choice_box.h"

#include <QComboBox>
#include <QTimer>
#include <memory>

namespace orrimax {

void onChosen(QComboBox* box, QObject* context, std::function<void(int row)> chosen) {
    // A pick in the pop-up first changes the row, then reports the pick: the
    // pick that follows a change in the same turn is that change.
    auto justChanged = std::make_shared<bool>(false);
    QObject::connect(box, &QComboBox::currentIndexChanged, context, [box, justChanged, chosen](int row) {
        *justChanged = true;
        QTimer::singleShot(0, box, [justChanged] { *justChanged = false; });
        chosen(row);
    });
    QObject::connect(box, &QComboBox::activated, context, [justChanged, chosen](int row) {
        if (*justChanged) {
            *justChanged = false;
            return;
        }
        chosen(row);
    });
}

}  // namespace orrimax
