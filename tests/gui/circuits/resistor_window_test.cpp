// The colour-code calculator opened offscreen: band choices, painted bands and texts.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/window_table.h"
#include "platform/window_registry.h"
#include "tools/circuits/resistor_window.h"
#include "platform/shape_widget.h"

using namespace orrimax;
using namespace orrimax::circuits;

namespace {

template <class W>
W* member(QWidget* w, const char* array, int index) {
    // The widgets of one array share an object name and are told apart by their "index" property.
    // A child without that property reads as 0, so it would match index 0.
    for (auto* c : w->findChildren<W*>(QString::fromLatin1(array)))
        if (c->property("index").toInt() == index) return c;
    // The tests dereference the result unchecked, so a wrong name or index crashes the run instead
    // of failing a comparison.
    return nullptr;
}

}  // namespace

class ResistorWindowTest : public QObject {
    Q_OBJECT
    QWidget* window = nullptr;

    QString text(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

private slots:
    void initTestCase() { registerWindows(); }
    void init() { window = WindowRegistry::instance().show(QStringLiteral("resistorcalc")); QVERIFY(window); }
    // Closing after each test lets the next init() start from a new window, with no band choice
    // carried over.
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void opensAtBlack() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Resistor Color Code Calculator"));
        QCOMPARE(text("resistanceText"), QStringLiteral("R = 0 Ω"));
        QCOMPARE(text("calcText"), QStringLiteral("R = ((0  x 10) + 0) x 10⁰"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(member<ShapeWidget>(window, "band", i)->fill(), QColor(0, 0, 0));
            // Nine choices give indexes 0 to 8, so 8 is the highest that a test can select.
            QCOMPARE(member<QComboBox>(window, "bandpopup", i)->count(), 9);
        }
        QCOMPARE(member<QComboBox>(window, "bandpopup", 1)->accessibleName(), QStringLiteral("Second Band"));
    }

    void yellowPurpleBrownIs470() {
        member<QComboBox>(window, "bandpopup", 0)->setCurrentIndex(4);
        QCOMPARE(member<ShapeWidget>(window, "band", 0)->fill(), QColor(255, 251, 0));
        // Changing the first band must leave the second one's paint alone.
        QCOMPARE(member<ShapeWidget>(window, "band", 1)->fill(), QColor(0, 0, 0));
        member<QComboBox>(window, "bandpopup", 1)->setCurrentIndex(7);
        member<QComboBox>(window, "bandpopup", 2)->setCurrentIndex(1);
        QCOMPARE(member<QComboBox>(window, "bandpopup", 2)->currentText(), QStringLiteral("Brown (1)"));
        // Indexes 4, 7 and 1 give (4 x 10 + 7) x 10¹ = 470.
        QCOMPARE(text("resistanceText"), QStringLiteral("R = 470 Ω"));
        QCOMPARE(text("calcText"), QStringLiteral("R = ((4  x 10) + 7) x 10¹"));
        QCOMPARE(member<ShapeWidget>(window, "band", 1)->fill(), QColor(148, 33, 147));
    }

    void grayGrayGrayIsExact() {
        for (int i = 0; i < 3; ++i) member<QComboBox>(window, "bandpopup", i)->setCurrentIndex(8);
        // 88 x 10⁸ is 8,800,000,000 Ω, more than an unsigned 32-bit integer holds, and must still
        // show without rounding.
        QCOMPARE(text("resistanceText"), QStringLiteral("R = 8800 MΩ"));
        QCOMPARE(text("calcText"), QStringLiteral("R = ((8  x 10) + 8) x 10⁸"));
    }

    void reopeningAfterCloseStartsAtBlack() {
        member<QComboBox>(window, "bandpopup", 0)->setCurrentIndex(4);
        QWidget* again = WindowRegistry::instance().show(QStringLiteral("resistorcalc"));
        // Showing a window that is already open returns the same one, with its choices kept.
        QCOMPARE(again, window);
        QCOMPARE(member<QComboBox>(again, "bandpopup", 0)->currentIndex(), 4);
        QPointer<QWidget> old(window);
        window->close();
        // QPointer turns null once the widget is destroyed. The macro keeps processing events
        // while it waits, so a deferred deletion can run.
        QTRY_VERIFY(old.isNull());
        // The old pointer dangles by now, so it is replaced before text() uses it.
        window = WindowRegistry::instance().show(QStringLiteral("resistorcalc"));
        QCOMPARE(member<QComboBox>(window, "bandpopup", 0)->currentIndex(), 0);
        QCOMPARE(text("resistanceText"), QStringLiteral("R = 0 Ω"));
    }
};

QTEST_MAIN(ResistorWindowTest)
#include "resistor_window_test.moc"
