// The windows read the same on a dark desktop: a desktop theme's dark palette
// (light text on dark ground) and font are in force before the application
// starts, as a dark GNOME or KDE desktop sets them, and the formula window's
// list rows, labels and fields still show dark text on their light grounds,
// in the font the layouts are measured in.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTest>

#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "tests/gui/test_application.h"
#include "tests/gui/text_contrast.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::luminance;
using orrimax::testing::openExposed;
using orrimax::testing::Reading;
using orrimax::testing::startTestApplication;
using orrimax::testing::read;

namespace {

QPalette darkDesktopPalette() {
    QPalette p;
    const QColor ground(0x24, 0x24, 0x24), field(0x1e, 0x1e, 0x1e), light(0xf0, 0xf0, 0xf0);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, ground);
        p.setColor(group, QPalette::WindowText, light);
        p.setColor(group, QPalette::Base, field);
        p.setColor(group, QPalette::AlternateBase, ground);
        p.setColor(group, QPalette::Text, light);
        p.setColor(group, QPalette::Button, ground);
        p.setColor(group, QPalette::ButtonText, light);
        p.setColor(group, QPalette::ToolTipBase, ground);
        p.setColor(group, QPalette::ToolTipText, light);
        p.setColor(group, QPalette::PlaceholderText, light);
    }
    return p;
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT
    FakeServices services;
    formula::FormulaWindow* w = nullptr;

    // `widget`'s area of the window, in the grabbed image's pixels.
    Reading readWidget(const QImage& image, QWidget* widget, QRect area = {}) {
        if (area.isNull()) area = widget->rect();
        const QPoint at = widget->mapTo(w, area.topLeft());
        const qreal ratio = image.devicePixelRatio();
        return read(image, QRectF(QPointF(at) * ratio, QSizeF(area.size()) * ratio).toRect().intersected(image.rect()));
    }

private slots:
    void initTestCase() {
        QApplication::setPalette(darkDesktopPalette());
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        startTestApplication(services);
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(openExposed(w, "formulaWindow"));
    }

    void textStandsOutFromItsGround_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("topic list row") << "topic";
        QTest::newRow("equation list row") << "equation";
        QTest::newRow("equation title") << "title";
        QTest::newRow("field caption") << "caption";
        QTest::newRow("value field") << "field";
    }

    void textStandsOutFromItsGround() {
        QFETCH(QString, part);
        w->topicList()->setCurrentRow(1);
        w->equationList()->setCurrentRow(4);
        w->field(0)->setText(QStringLiteral("12345"));
        const QImage image = w->grab().toImage();
        Reading r;
        if (part == QLatin1String("topic")) {
            QListWidget* list = w->topicList();
            r = readWidget(image, list->viewport(), list->visualItemRect(list->item(2)));
        } else if (part == QLatin1String("equation")) {
            QListWidget* list = w->equationList();
            r = readWidget(image, list->viewport(), list->visualItemRect(list->item(1)));
        } else if (part == QLatin1String("title")) {
            r = readWidget(image, w->title());
        } else if (part == QLatin1String("caption")) {
            auto* caption = w->findChild<QLabel*>(QStringLiteral("varText0"));
            QVERIFY(caption);
            r = readWidget(image, caption);
        } else {
            r = readWidget(image, w->field(0));
            QVERIFY2(luminance(r.ground) > 0.8, qPrintable(r.ground.name()));  // a white field, not the desktop's dark one
        }
        QVERIFY2(r.ratio >= 4.5, qPrintable(QStringLiteral("%1: text %2 on %3, contrast %4")
                                                .arg(part, r.text.name(), r.ground.name())
                                                .arg(r.ratio)));
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
