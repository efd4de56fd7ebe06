#include "tools/vectors/segmented_control.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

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
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedControl::segmentClicked);
    // A click ticks its segment between its press and its release and is
    // reported as a click. A segment ticked with no press, as assistive
    // technology's "Toggle" ticks it, is reported as a click would be.
    connect(group_, &QButtonGroup::idPressed, this, [this](int id) { pressed_ = id; });
    connect(group_, &QButtonGroup::idReleased, this, [this] { pressed_ = -1; });
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool ticked) {
        if (ticked && id != pressed_) emit segmentClicked(id);
    });
    resize(segmentWidth * static_cast<int>(titles.size()), 24);
}

int SegmentedControl::selected() const { return group_->checkedId(); }

void SegmentedControl::select(int index) {
    const QSignalBlocker quiet(group_);
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

QString SegmentedControl::title(int index) const {
    QAbstractButton* b = group_->button(index);
    return b ? b->text() : QString();
}

}  // namespace orrimax::vectors
