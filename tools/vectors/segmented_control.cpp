/*
 * Lays checkable push buttons side by side and lets an exclusive button group keep at most one of
 * them checked, with each button's index as its group id. That id is what selected() returns (-1
 * while none is checked) and what segmentClicked carries.
 */
#include "tools/vectors/segmented_control.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/panel_widgets.h"

namespace orrimax::vectors {

SegmentedControl::SegmentedControl(const QStringList& titles, int segmentWidth, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new QPushButton(titles[i], this);
        b->setObjectName(titles[i]);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFixedWidth(segmentWidth);
        b->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        group_->addButton(b, i);
        row->addWidget(b);
    }
    setFocusProxy(group_->button(0));
    onSegmentChosen(group_, this, [this](int id) { emit segmentClicked(id); });
    resize(segmentWidth * static_cast<int>(titles.size()), 24);
}

int SegmentedControl::selected() const { return group_->checkedId(); }

void SegmentedControl::select(int index) {
    // With the group's signals blocked, the group does not announce the newly checked button as a
    // choice. It still unchecks the one checked before.
    const QSignalBlocker quiet(group_);
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

QString SegmentedControl::title(int index) const {
    QAbstractButton* b = group_->button(index);
    return b ? b->text() : QString();
}

}  // namespace orrimax::vectors
