// Tab follows the layout: each window's keyboard path, pressed through the
// real widgets from the control the window opens in. Relativity walks each
// plane top to bottom; orbits takes A, then B; the force diagrams reach
// every input before the situation buttons, whose focus shows; motion opens
// in its first field.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

class TabOrderTest : public QObject {
    Q_OBJECT
    FakeServices services;

    static QWidget* open(const QString& name) {
        delete WindowRegistry::instance().existing(name);
        QWidget* w = WindowRegistry::instance().show(name);
        if (!w || !QTest::qWaitForWindowActive(w)) return nullptr;
        return w;
    }
    static QString focusName() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

private slots:
    void initTestCase() { startTestApplication(services); }

    // The window opens in the first control named; each Tab goes on to the next.
    void tabWalksTheLayout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("start");  // focused first; empty: the window's own choice
        QTest::addColumn<QStringList>("path");
        QTest::newRow("relativity") << "relativitywindow" << ""
                                    << QStringList{"p1velocity", "p1lenght", "p1mass", "p1time", "p2velocity",
                                                   "p2lenght", "p2mass", "p2time", "p3velocity"};
        QTest::newRow("orbits") << "orbits" << "PopupMenu1"
                                << QStringList{"PopupMenu1", "aaxis", "baxis", "ecc", "PushButton1"};
        QTest::newRow("motion") << "motionanalysis" << ""
                                << QStringList{"initialposition", "initialvelocity", "accelerationfield", "timefield"};
        QTest::newRow("force diagrams") << "fbdsim" << ""
                                        << QStringList{"field", "field", "field", "field", "field", "field",
                                                       "RangeSlider", "startField", "EndField"};
    }

    void tabWalksTheLayout() {
        QFETCH(QString, window);
        QFETCH(QString, start);
        QFETCH(QStringList, path);
        QWidget* w = open(window);
        QVERIFY(w);
        if (!start.isEmpty()) w->findChild<QWidget*>(start)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusName(), path.first());
        for (qsizetype i = 1; i < path.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(focusName() == path[i], qPrintable(QStringLiteral("step %1: %2").arg(i).arg(focusName())));
        }
        w->close();
    }

    // Situation A shows six input rows: Tab passes all six, the range box's
    // controls, and only then a situation button, which Space presses; the
    // button the keyboard reached shows it plainly.
    void forceDiagramsReachTheButtonsLast() {
        QWidget* w = open(QStringLiteral("fbdsim"));
        QVERIFY(w);
        QTRY_COMPARE(focusName(), QStringLiteral("field"));
        QStringList seen{focusName()};
        while (!qobject_cast<QToolButton*>(QApplication::focusWidget()) && seen.size() < 20) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusName();
        }
        QCOMPARE(seen.count(QStringLiteral("field")), 6);
        QVERIFY(seen.contains(QStringLiteral("EndField")));
        auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
        QVERIFY(button);
        const QImage focused = button->grab().toImage();
        button->clearFocus();
        const QImage plain = button->grab().toImage();
        QCOMPARE(focused.size(), plain.size());
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor a = focused.pixelColor(x, y), b = plain.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150)
                    ++changed;
            }
        // A ring around the button: at least its perimeter, in a clearly different colour.
        QVERIFY2(changed >= plain.width() + plain.height(), qPrintable(QString::number(changed)));
        button->setFocus(Qt::TabFocusReason);
        const QString title = w->findChild<QLabel*>(QStringLiteral("NameDisplay"))->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("NameDisplay"))->text() != title);
        w->close();
    }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
