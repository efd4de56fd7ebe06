// The chrome around the windows, opened offscreen: greyed toolbar icons at a
// high pixel ratio, the main bar's separators, and which windows carry a
// menu bar.
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QPointer>
#include <QTest>

#include "platform/app.h"
#include "app/startup.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "tests/gui/test_application.h"
#include "tools/projectile/projectile_about.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

namespace {

// The smallest rectangle that holds every pixel of `image` drawn over its
// background colour (the top-left pixel).
QRect inkBounds(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

QStringList menuPath(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
        texts << a->text();
        if (a->menu()) texts << menuPath(a->menu());
    }
    return texts;
}

}  // namespace

class WindowChromeTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    void greyedIconsKeepTheirSizeAtEveryRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
    }

    void greyedIconsKeepTheirSizeAtEveryRatio() {
        QFETCH(qreal, ratio);
        const QIcon icon = picture(QStringLiteral("toolbar_projectile_set"))->icon();
        const QSize logical(28, 28);
        const QPixmap normal = icon.pixmap(logical, ratio, QIcon::Normal);
        const QPixmap greyed = icon.pixmap(logical, ratio, QIcon::Disabled);
        QCOMPARE(greyed.size(), normal.size());
        QCOMPARE(greyed.deviceIndependentSize(), normal.deviceIndependentSize());
        QCOMPARE(greyed.deviceIndependentSize().toSize(), logical);
        // Faded, not blank: the greyed icon has the same shape, lighter.
        QCOMPARE(inkBounds(greyed.toImage()), inkBounds(normal.toImage()));
    }

    void noMainMenuHoldsAStrayDash() {
        QWidget* main = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        auto* bar = main->findChild<QMenuBar*>();
        QVERIFY(bar);
        int separators = 0;
        for (QAction* title : bar->actions()) {
            QVERIFY(title->menu());
            for (const QString& text : menuPath(title->menu())) QVERIFY2(text != QStringLiteral("-"), qPrintable(title->text()));
            for (QAction* a : title->menu()->actions()) separators += a->isSeparator();
        }
        QVERIFY(separators > 0);  // the separators are there, as separators
    }

    void smallWindowsCarryNoMenuBar_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("hasBar");
        QTest::newRow("formula window") << "formulaWindow" << true;
        QTest::newRow("projectile simulator") << "trajectory" << true;
        QTest::newRow("circuit simulator") << "zadavezOro" << true;
        QTest::newRow("about box") << "aboutwindow" << false;
        QTest::newRow("resistor colour code") << "resistorcalc" << false;
        QTest::newRow("update notice") << "updatewindow" << false;
        QTest::newRow("first-run tour") << "firstRunWindow" << false;
    }

    void smallWindowsCarryNoMenuBar() {
        QFETCH(QString, window);
        QFETCH(bool, hasBar);
        auto* w = qobject_cast<QMainWindow*>(WindowRegistry::instance().show(window));
        QVERIFY(w);
        QCOMPARE(w->menuWidget() != nullptr && w->menuWidget()->isVisibleTo(w), hasBar);
        w->close();
    }

    void simulatorAboutBoxCarriesNoMenuBar() {
        auto* box = projectile::ProjectileAbout::showBox();
        QVERIFY(box);
        QVERIFY(!box->menuWidget() || !box->menuWidget()->isVisibleTo(box));
        box->close();
    }

    // The application's shortcuts still reach a window without a bar.
    void closeWindowReachesADialog_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("about box") << "aboutwindow";
        QTest::newRow("resistor colour code") << "resistorcalc";
        QTest::newRow("update notice") << "updatewindow";
        QTest::newRow("first-run tour") << "firstRunWindow";
    }

    void closeWindowReachesADialog() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!WindowRegistry::instance().existing(window) || !WindowRegistry::instance().existing(window)->isVisible());
    }

    void quitReachesADialog() {
        QPointer<QWidget> main = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QWidget* about = WindowRegistry::instance().show(QStringLiteral("aboutwindow"));
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_Q, Qt::ControlModifier);
        // Quit closes every window.
        QTRY_VERIFY(!main || !main->isVisible());  // a closed main window may be gone already
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("aboutwindow")));
    }
};

QTEST_MAIN(WindowChromeTest)
#include "window_chrome_test.moc"
