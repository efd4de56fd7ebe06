#include "platform/choice_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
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

void currentFollowsSelection(QAbstractItemView* view) {
    QItemSelectionModel* selection = view->selectionModel();
    const auto follow = [view, selection](const QItemSelection& added) {
        if (added.isEmpty()) return;
        const QModelIndex first = added.indexes().value(0);
        if (first.isValid() && first.row() != view->currentIndex().row())
            selection->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, follow);
}

}  // namespace orrimax
