/*
 * Presents a stack of tour pages driven by model_, which holds the current page and whether it is
 * confirmed. The constructor builds the pages and connects the controls: a tick goes straight to
 * model_, while a click on the next button, or Return, goes through advance. Unless the model
 * refuses, sync then copies its page, caption and tick back to the widgets. The widgets keep no
 * progress of their own, so a new way of moving the model on must also call sync.
 */
#include "help/tour_window.h"

#include "platform/text.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "platform/layout.h"
#include "platform/services.h"
#include "platform/shape_widget.h"
#include "platform/window_registry.h"

namespace orrimax::help {

namespace {
QColor fromRgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
}  // namespace

TourWindow::TourWindow(QWidget* parent) : ToolWindow(QStringLiteral("firstRunWindow"), parent) {
    setWindowTitle(QStringLiteral("Untitled"));
    // A sheet: a dialog-like window, so it carries no menu bar (the
    // application's shortcuts still reach it) and keeps its own height.
    setWindowFlags(Qt::Sheet | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setContentSize(kTourWidth, kTourHeight, true);
    QWidget* c = content();

    next_ = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), QRect(517, 183, 123, 20));
    next_->setDefault(true);
    next_->setAutoDefault(true);
    pages_ = layout::make<QStackedWidget>(c, QStringLiteral("PagePanel1"), QRect(0, 0, kTourWidth, 171));
    for (int i = 0; i < tourPageCount(); ++i) buildPage(i);
    gotIt_ = layout::make<QCheckBox>(c, QStringLiteral("CheckBox1"), QRect(32, 183, 130, 20));
    gotIt_->setText(QStringLiteral("Got it!"));
    layout::setFont(gotIt_, 14);

    setTabOrder(next_, pages_);
    // buildPage sets shortcuts_ only for a page that has the button, so the pages must be built
    // before this line, and the pointer stays null if no page has one.
    if (shortcuts_) setTabOrder(shortcuts_, gotIt_);

    connect(next_, &QPushButton::clicked, this, &TourWindow::advance);
    connect(gotIt_, &QCheckBox::toggled, this, [this](bool ticked) { model_.setConfirmed(ticked); });
    sync();
}

void TourWindow::buildPage(int index) {
    const TourPage& p = tourPages()[static_cast<std::size_t>(index)];
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("tourPage%1").arg(index));
    pages_->addWidget(page);

    auto* banner = new ShapeWidget(ShapeWidget::Kind::RoundRect, page);
    banner->setObjectName(QStringLiteral("banner%1").arg(index));
    banner->setGeometry(20, 22, 620, 45);
    banner->setFill(fromRgb(p.bannerRgb));
    banner->setCornerRadius(15);
    QLabel* heading = layout::label(banner, QStringLiteral("heading%1").arg(index), qs(p.heading),
                                    QRect(20, 2, 580, 40), 24, true);
    QFont f = heading->font();
    f.setItalic(true);
    heading->setFont(f);
    layout::setTextColour(heading, Qt::white);
    heading->setAttribute(Qt::WA_TranslucentBackground);

    QLabel* body = layout::label(page, QStringLiteral("body%1").arg(index), qs(p.body), QRect(35, 80, 606, p.bodyHeight),
                                 14, false, Qt::AlignLeft | Qt::AlignTop);
    body->setWordWrap(true);
    // The dot is placed by measuring the body text up to and including its first question mark: a
    // width of 200 gives 35 + 200 + 8 = 243. Without a question mark, npos + 1 wraps to 0, nothing
    // is measured and the dot sits at 43.
    if (p.hasDot) {
        auto* dot = new ShapeWidget(ShapeWidget::Kind::Oval, page);
        dot->setObjectName(QStringLiteral("dot%1").arg(index));
        // The body's first sentence leaves a gap of blanks for the dot.
        const int gapLeft = 35 + body->fontMetrics().horizontalAdvance(qs(p.body.substr(0, p.body.find('?') + 1))) + 8;
        dot->setGeometry(gapLeft, 82, 16, 16);
        dot->setFill(fromRgb(p.dotFill));
        dot->setBorder(fromRgb(p.dotOutline), 1);
    }
    if (p.shortcutButton) {
        shortcuts_ = layout::make<QPushButton>(page, QStringLiteral("PushButton2"), QRect(35, 131, 183, 20));
        shortcuts_->setText(QStringLiteral("Show Keyboard Shortcuts"));
        // Keeps this button from taking over the default role from the next button when it has the
        // focus.
        shortcuts_->setAutoDefault(false);
        connect(shortcuts_, &QPushButton::clicked, this,
                [] { WindowRegistry::instance().show(QStringLiteral("keyboardWindow")); });
    }
}

void TourWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Going through click() takes the same path as the mouse, so the model's refusal holds for
        // the keyboard too.
        next_->click();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void TourWindow::advance() {
    const TourStep step = model_.advance();
    if (step == TourStep::Refused) {
        Services::get().message(this, qs(model_.refusal()));
        return;
    }
    // Runs before the window is hidden, so its widgets already match the model when it is shown
    // again.
    sync();
    if (step == TourStep::Finished) hide();
}

void TourWindow::sync() {
    pages_->setCurrentIndex(model_.page());
    next_->setText(qs(model_.buttonCaption()));
    // Without the blocker, changing the tick here would emit toggled and write back to model_ as
    // if the user had clicked.
    const QSignalBlocker quiet(gotIt_);
    gotIt_->setChecked(model_.confirmed());
}

}  // namespace orrimax::help
