#include "app/about_window.h"

#include "platform/text.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "platform/app.h"
#include "core/app/app_info.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/picture_cache.h"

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
        if (auto logo = picture(QStringLiteral("vqxLogo"))) logo->draw(p, rect());
    }
};


}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : ToolWindow(QStringLiteral("aboutwindow"), parent) {
    setWindowTitle(QString());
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
    canvas1_->setGeometry(64, 20, 100, 100);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->setAccessibleName(QStringLiteral("Orrimax logo"));
    label2_->installEventFilter(this);
    canvas1_->installEventFilter(this);
}

QString AboutWindow::buildDateMessage() {
    const QDateTime built = App::instance() ? App::instance()->buildDate()
                                            : QDateTime(QDate(2022, 12, 30), QTime(9, 37, 21));
    return QStringLiteral("Built on ") + QLocale::c().toString(built, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString AboutWindow::quotation() {
    return QStringLiteral(
        "William Stukeley's memoir of Sir Isaac Newton's life records a conversation held on 15 April 1726."
        "                        "
        "'After dinner, the weather being warm, we went into the garden and drank thea, under the shade of some "
        "apple trees, only he and myself. Amidst other discourse, he told me, he was just in the same situation, "
        "as when formerly, the notion of gravitation came into his mind. It was occasioned by the fall of an "
        "apple, as he sat in a contemplative mood. Why should that apple always descend perpendicularly to the "
        "ground, thought he to himself. Why should it not go sideways or upwards, but constantly to the earth's "
        "centre? Assuredly, the reason is, that the earth draws it. There must be a drawing power in matter: and "
        "the sum of the drawing power in the matter of the earth must be in the earth's centre, not in any side "
        "of the earth. Therefore does this apple fall perpendicularly, or towards the centre. If matter thus "
        "draws matter, it must be in proportion of its quantity. Therefore the apple draws the earth, as well as "
        "the earth draws the apple");
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == label2_) Services::get().message(this, buildDateMessage());
        else if (watched == canvas1_) Services::get().message(this, quotation());
        // Pressing the logo and dragging has no further effect.
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax
