/*
 * Shows one help picture at a time and steps through the pages with two buttons. The HelpPages
 * member holds the position; a click moves it and then calls showPage(), which updates both
 * buttons and requests a repaint. The picture is painted on content() from the event filter.
 */
#include "tools/quadratic/help_window.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "core/quadratic/badges.h"
#include "platform/layout.h"
#include "platform/picture_cache.h"

namespace orrimax::quadratic {

HelpWindow::HelpWindow(QWidget* parent) : ToolWindow(QStringLiteral("helpwindow"), parent) {
    setWindowTitle(QString());
    // CustomizeWindowHint drops the default title bar buttons, leaving the title and the close
    // button named here.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(360, 396, false);
    content()->setMinimumSize(64, 64);
    content()->installEventFilter(this);

    next_ = layout::make<QPushButton>(content(), QStringLiteral("PushButton1"), {327, 3, 25, 20});
    next_->setText(QStringLiteral(">"));
    next_->setAccessibleName(QStringLiteral("Next page"));
    previous_ = layout::make<QPushButton>(content(), QStringLiteral("PushButton2"), {297, 3, 25, 20});
    previous_->setText(QStringLiteral("<"));
    previous_->setAccessibleName(QStringLiteral("Previous page"));
    setTabOrder(next_, previous_);
    connect(next_, &QPushButton::clicked, this, [this] {
        pages_.next();
        showPage();
    });
    connect(previous_, &QPushButton::clicked, this, [this] {
        pages_.previous();
        showPage();
    });
    // Sets the buttons for the starting page before any click; both must exist by now.
    showPage();
}

void HelpWindow::showPage() {
    // Enabling comes before greying: the greyed button, if it holds the
    // keyboard, hands it on to the other one instead of to no control.
    const bool nextOn = pages_.nextEnabled(), previousOn = pages_.previousEnabled();
    if (nextOn) next_->setEnabled(true);
    if (previousOn) previous_->setEnabled(true);
    next_->setEnabled(nextOn);
    previous_->setEnabled(previousOn);
    content()->update();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content() && event->type() == QEvent::Paint) {
        QPainter p(content());
        p.setRenderHint(QPainter::Antialiasing);
        drawPair(p, content()->rect(), QString::fromLatin1(pages_.picture72()),
                 QString::fromLatin1(pages_.picture144()), kScalingFactor);
        // False lets content() still handle the paint event, so whatever it draws itself lands
        // over the picture.
        return false;
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax::quadratic
