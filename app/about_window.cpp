/*
 * Lays out a logo canvas and three labels, and makes the version label and the logo clickable
 * without giving either a click handler of its own. The constructor installs the window as event
 * filter on both. eventFilter then tells them apart by pointer and hands the text from
 * buildDateMessage or quotation to the message service.
 */
#include "app/about_window.h"

#include "platform/text.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "platform/app.h"
#include "core/help/help_pages.h"
#include "core/app/app_info.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/picture_cache.h"
#include "platform/press_accessibility.h"

namespace orrimax {
namespace {

// Draws the product logo stretched over its whole area.
class LogoCanvas : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // When no picture comes back for the name, nothing is drawn and the canvas stays blank.
        if (auto logo = picture(QStringLiteral("vqxLogo"))) logo->draw(p, rect());
    }
};


}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : ToolWindow(QStringLiteral("aboutwindow"), parent) {
    setWindowTitle(QString());
    // CustomizeWindowHint drops the default title bar buttons, so the window has a close box but
    // none to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(228, 240);
    QWidget* c = content();
    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    label1_ = layout::label(c, QStringLiteral("Label1"), QStringLiteral("Orrimax"), {0, 136, 228, 23}, 18, true, centre);
    label2_ = layout::label(c, QStringLiteral("Label2"), QStringLiteral("Version ") + qs(appinfo::kVersionText), {0, 166, 228, 20}, 12, false, centre);
    label3_ = layout::label(c, QStringLiteral("Label3"),
                            qs(appinfo::kCopyright) + QLatin1Char('\n') + qs(appinfo::kRightsReserved),
                            {0, 198, 228, 31}, 10, false, Qt::AlignHCenter | Qt::AlignTop);
    label3_->setWordWrap(true);
    canvas1_ = new LogoCanvas(c);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    // Centred across the content: 64 left, 100 wide and 64 right make 228.
    canvas1_->setGeometry(64, 20, 100, 100);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->setAccessibleName(QStringLiteral("Orrimax logo"));
    label2_->installEventFilter(this);
    canvas1_->installEventFilter(this);
    // Each tells something when clicked: a button to a screen reader.
    label2_->setAccessibleName(label2_->text());
    exposeAsButton(label2_);
    exposeAsButton(canvas1_);
}

QString AboutWindow::buildDateMessage() {
    // Static, so it may run with no App; the fixed date then gives "Built on 2022-12-30 09:37:21".
    // The C locale keeps the user's language settings out of the text.
    const QDateTime built = App::instance() ? App::instance()->buildDate()
                                            : QDateTime(QDate(2022, 12, 30), QTime(9, 37, 21));
    return QStringLiteral("Built on ") + QLocale::c().toString(built, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString AboutWindow::quotation() { return qs(help::gravityAnecdote()); }

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the press of any mouse button, without waiting for the release.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == label2_) Services::get().message(this, buildDateMessage());
        else if (watched == canvas1_) Services::get().message(this, quotation());
        // Pressing the logo and dragging has no further effect.
    }
    // The base class decides whether the event goes on to the widget, even after a message was
    // shown.
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax
