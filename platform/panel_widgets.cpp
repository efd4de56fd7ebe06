/*
 * Turns button and tab changes into page choices. A segment's index is its button's id in the
 * group, and the group's signals pass through onSegmentChosen to become `chosen`. In the tab panel
 * the tab bar's current index drives the page stack directly. The panel's constructor places
 * nothing, so its owner must call `arrange` with the size, and again whenever that changes.
 */
#include "platform/panel_widgets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <memory>

namespace orrimax {

void onSegmentChosen(QButtonGroup* group, QObject* context, std::function<void(int id)> chosen) {
    // A click or a key ticks its segment between its press and its release,
    // and is reported as a click; only a tick with no press is reported here.
    auto pressed = std::make_shared<int>(-1);
    QObject::connect(group, &QButtonGroup::idClicked, context, chosen);
    QObject::connect(group, &QButtonGroup::idPressed, context, [pressed](int id) { *pressed = id; });
    QObject::connect(group, &QButtonGroup::idReleased, context, [pressed] { *pressed = -1; });
    QObject::connect(group, &QButtonGroup::idToggled, context, [pressed, chosen](int id, bool ticked) {
        // Clicking segment 2 sets `pressed` to 2, so its tick is skipped here; the release then
        // resets it to -1 and idClicked makes the one report.
        if (ticked && id != *pressed) chosen(id);
    });
}

SegmentedControl::SegmentedControl(const QStringList& titles, int segmentWidth, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), segmentWidth_(segmentWidth), count_(int(titles.size())) {
    group_->setExclusive(true);
    for (int i = 0; i < count_; ++i) {
        auto* b = new QPushButton(titles[i], this);
        b->setObjectName(QStringLiteral("segment%1").arg(i));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->setGeometry(i * segmentWidth_, 0, segmentWidth_, 24);
        group_->addButton(b, i);
    }
    onSegmentChosen(group_, this, [this](int id) { emit chosen(id); });
}

void SegmentedControl::setSelected(int index) {
    // Only the group is silenced: exclusivity still unticks the previous segment. An index without
    // a button changes nothing.
    const QSignalBlocker quiet(group_);
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

// -1 until a segment is ticked, as the constructor ticks none.
int SegmentedControl::selected() const { return group_->checkedId(); }

QSize SegmentedControl::sizeHint() const { return QSize(segmentWidth_ * count_, 24); }

TabPanel::TabPanel(const QStringList& titles, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), pages_(new QStackedWidget(this)), frame_(new QFrame(this)) {
    static_cast<QFrame*>(frame_)->setFrameShape(QFrame::StyledPanel);
    for (const QString& t : titles) {
        bar_->addTab(t);
        // Tab and page are added together, so their indexes match; both start at 0 before the
        // connection below exists.
        pages_->addWidget(new QWidget());
    }
    bar_->setDrawBase(false);
    connect(bar_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
}

QWidget* TabPanel::page(int index) const { return pages_->widget(index); }

// With a 200 by 30 bar in a 400 by 300 panel, the frame starts at y 15 and is 285 high, and the
// bar sits at x 100. The pages cover the bar's area too, so the bar must be raised to be seen and
// clicked.
void TabPanel::arrange(int width, int height) {
    const QSize bar = bar_->sizeHint();
    frame_->setGeometry(0, bar.height() / 2, width, height - bar.height() / 2);
    pages_->setGeometry(0, 0, width, height);
    for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setGeometry(0, 0, width, height);
    bar_->setGeometry((width - bar.width()) / 2, 0, bar.width(), bar.height());
    frame_->lower();
    bar_->raise();
}

}  // namespace orrimax
