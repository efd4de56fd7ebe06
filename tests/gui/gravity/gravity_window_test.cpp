// The gravity inspector opened offscreen: the Earth preset, recomputation on
// every edit, the planet pop-up, resizing and reopening.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tools/gravity/gravity_window.h"

using namespace orrimax;
using namespace orrimax::gravity;

// Each test gets the window from init(), and cleanup() closes it whether the test passed or not.
// The pointer is borrowed from the registry and goes stale when the window is destroyed, so tests
// that reopen it assign a new one. Expected numbers follow from the rounded texts in the fields
// with G = 6.67e-11.
class GravityWindowTest : public QObject {
    Q_OBJECT
    QWidget* window = nullptr;

    // Finds a field by its object name, whose spelling must match exactly, as in
    // "sunDIstanceField". An unknown name gives null, which the callers do not check.
    QLineEdit* field(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QTableWidget* list(const char* name) { return window->findChild<QTableWidget*>(QString::fromLatin1(name)); }
    QComboBox* popup() { return window->findChild<QComboBox*>(QStringLiteral("PlanetPopUp")); }
    // Reads the full text stored in each cell of a row, which can be longer than what the list
    // paints; shown() gives the painted form. Every cell needs an item.
    QStringList row(const char* name, int r) {
        QStringList texts;
        QTableWidget* l = list(name);
        for (int c = 0; c < l->columnCount(); ++c) texts << l->item(r, c)->text();
        return texts;
    }

    // The text as displayed. For a neutron star the cell holds 1296944444444.444 while a narrow
    // column shows 1.297e+12.
    QString shown(const char* name, int r, int c) { return testing::shownCellText(list(name), r, c); }
    bool fits(const char* name, int r, int c) { return testing::cellTextFits(list(name), r, c); }

private slots:
    // Windows and commands are registered once for the run; the inspector itself is opened anew by
    // init().
    void initTestCase() {
        registerWindows();
        bindApplicationCommands();
    }
    void init() {
        window = WindowRegistry::instance().show(QStringLiteral("gravityWindow"));
        QVERIFY(window);
    }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void opensOnEarth() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Gravitational Inspector"));
        QCOMPARE(popup()->count(), 9);
        QCOMPARE(popup()->currentText(), QStringLiteral("Earth"));
        QCOMPARE(field("planetMassField")->text(), QStringLiteral("5.974e+24"));
        QCOMPARE(field("planetRadiusField")->text(), QStringLiteral("6.378e+6"));
        QCOMPARE(field("sunDIstanceField")->text(), QStringLiteral("1.496e+11"));
        // Earth's preset leaves the distance empty, which is why the calcBox row below reads INF.
        QVERIFY(field("radiusCenterField")->text().isEmpty());
        QCOMPARE(field("secondMass")->text(), QStringLiteral("100"));
        QCOMPARE(field("sunMassField")->text(), QStringLiteral("2e30"));
        QCOMPARE(list("gravBox")->rowCount(), 11);
        QCOMPARE(row("gravBox", 0), (QStringList{"0", "0", "0", "0", "0"}));
        // Columns: distance, g, force on the second mass, orbital speed and period. g = 6.67e-11 ×
        // 5.974e24 / 6.378e6² = 9.795; times 100 kg it is 979.540 N; the speed √(g·r) is 7904 m/s
        // and the period 2πr/v is 5070 s.
        QCOMPARE(row("gravBox", 1), (QStringList{"1R", "9.795", "979.540", "7.904e+3", "5.070e+3"}));
        // At ten radii g and the force fall to a hundredth, the speed is divided by √10 and the
        // period grows by 10√10: 5070 × 31.62 = 1.603e+5.
        QCOMPARE(row("gravBox", 10), (QStringList{"10R", ".098", "9.795", "2.500e+3", "1.603e+5"}));
        // The same formulas with the sun's mass and distance: 6.67e-11 × 2e30 / 1.496e11² =
        // .005961. The third column multiplies that by the planet's mass, .005961 × 5.974e24 =
        // 3.561e+22.
        QCOMPARE(row("gravSunBox", 0), (QStringList{".005961", ".596", "3.561e+22", "2.986e+4", "3.148e+7"}));
        // An empty distance counts as zero: acceleration, force and speed become infinite and the
        // period zero.
        QCOMPARE(row("calcBox", 0), (QStringList{"INF", "INF", "INF", "0.000e+0"}));
        QCOMPARE(list("gravSunBox")->horizontalHeaderItem(2)->text(), QStringLiteral("Force on Planet (N)"));
    }

    void everyEditRecomputes_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<QStringList>("expected");
        // At a distance of one radius the values equal those of the 1R row, but this list writes
        // the force as 9.795e+2 where gravBox has 979.540.
        QTest::newRow("distance of one radius") << "radiusCenterField" << "6.378e6" << "calcBox" << 0
                                                << QStringList{"9.795", "9.795e+2", "7.904e+3", "5.070e+3"};
        // The second mass enters the force alone, so the other columns stay as they were.
        QTest::newRow("no second mass") << "secondMass" << "0" << "gravBox" << 1
                                        << QStringList{"1R", "9.795", ".000", "7.904e+3", "5.070e+3"};
        // An emptied field counts as zero, and three times a zero radius is still zero, hence INF
        // in row 3.
        QTest::newRow("no radius") << "planetRadiusField" << "" << "gravBox" << 3
                                   << QStringList{"3R", "INF", "INF", "INF", "0.000e+0"};
        // A zero typed with a minus sign shows what 0 shows.
        QTest::newRow("radius typed -0") << "planetRadiusField" << "-0" << "gravBox" << 3
                                         << QStringList{"3R", "INF", "INF", "INF", "0.000e+0"};
        // Without mass nothing pulls: g, force and speed are zero, and the period, a division by
        // that speed, is infinite. No minus sign may come through from the negative zero.
        QTest::newRow("planet mass typed -0") << "planetMassField" << "-0" << "gravBox" << 1
                                              << QStringList{"1R", ".000", ".000", "0.000e+0", "INF"};
        // Doubling the mass doubles acceleration and force, multiplies the speed by √2 (2.986e+4
        // to 4.223e+4) and divides the period by √2 (3.148e+7 to 2.226e+7).
        QTest::newRow("sun mass doubled") << "sunMassField" << "4e30" << "gravSunBox" << 0
                                          << QStringList{".011921", "1.192", "7.122e+22", "4.223e+4", "2.226e+7"};
    }
    void everyEditRecomputes() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, listName);
        QFETCH(int, rowIndex);
        QFETCH(QStringList, expected);
        // The fetched variable "field" hides the helper of the same name, so the widget is looked
        // up directly.
        auto* f = window->findChild<QLineEdit*>(field);
        f->selectAll();
        f->setFocus();
        // Typing an empty string sends no key and would leave the old text, so the selected text
        // is deleted instead. In the other rows the first key replaces the selection.
        if (typed.isEmpty()) QTest::keyClick(f, Qt::Key_Delete);
        else QTest::keyClicks(f, typed);
        // Compared without waiting: the list has to be up to date as soon as the last key has been
        // handled.
        QCOMPARE(row(listName.toLatin1().constData(), rowIndex), expected);
    }

    // A preset fills in mass and radius but leaves the distance and the second mass as typed.
    void choosingABodyKeepsTheTypedFields() {
        field("radiusCenterField")->setText(QStringLiteral("1e7"));
        field("secondMass")->setText(QStringLiteral("50"));
        popup()->setCurrentIndex(4);  // Jupiter
        QCOMPARE(field("planetMassField")->text(), QStringLiteral("1.899e+27"));
        QCOMPARE(field("planetRadiusField")->text(), QStringLiteral("7.149e+7"));
        QCOMPARE(field("radiusCenterField")->text(), QStringLiteral("1e7"));
        QCOMPARE(field("secondMass")->text(), QStringLiteral("50"));
        // g at one radius from the four-digit texts: 6.67e-11 × 1.899e27 / 7.149e7².
        QCOMPARE(row("gravBox", 1)[1], QStringLiteral("24.783"));
        // Editing the mass by hand does not change the chosen name. setText() emits textChanged
        // but not textEdited, so edits made this way would go unnoticed by a listener to
        // textEdited alone.
        field("planetMassField")->setText(QStringLiteral("2e27"));
        QCOMPARE(popup()->currentText(), QStringLiteral("Jupiter"));
    }

    // Mercury's own radius: its surface gravity at one radius.
    void mercuryShowsItsSurfaceGravity() {
        popup()->setCurrentIndex(0);
        QCOMPARE(field("planetRadiusField")->text(), QStringLiteral("2.440e+6"));
        QCOMPARE(row("gravBox", 1)[1], QStringLiteral("3.699"));
    }

    // Each cell of the lists is read out by its current text.
    void listCellsExposeTheirTextToAssistiveTechnology() {
        // Moves off Earth first, so the names read out must be those of the recomputed cells and
        // not of the ones filled at opening.
        popup()->setCurrentIndex(0);
        for (const char* name : {"gravBox", "calcBox", "gravSunBox"}) {
            QTableWidget* l = list(name);
            // Qt keeps the interface in its own cache, so the test does not delete it.
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(l);
            QVERIFY(table && table->tableInterface());
            for (int r = 0; r < l->rowCount(); ++r)
                for (int c = 0; c < l->columnCount(); ++c) {
                    QAccessibleInterface* cell = table->tableInterface()->cellAt(r, c);
                    QVERIFY(cell);
                    QCOMPARE(cell->text(QAccessible::Name), l->item(r, c)->text());
                }
        }
        // Pins one known value, since the loop above would also pass if cell and interface were
        // both out of date.
        QCOMPARE(QAccessible::queryAccessibleInterface(list("gravBox"))->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
                 QStringLiteral("3.699"));
    }

    // A neutron star (2.8e30 kg, 12 km): its surface gravity is 17 characters
    // under the column's mask, which the list cut to digits without their
    // magnitude. A value too long for its cell shows in exponent form; one
    // that fits, and the same value in a column wide enough, shows its own.
    void longValuesShowInExponentFormWhereTheyDoNotFit() {
        field("planetMassField")->setText(QStringLiteral("2.8e30"));
        field("planetRadiusField")->setText(QStringLiteral("1.2e4"));
        // 6.67e-11 × 2.8e30 / 1.2e4² = 1.8676e20 / 1.44e8 = 1296944444444.444. The item keeps this
        // full text however narrow the column is.
        QCOMPARE(row("gravBox", 1)[1], QStringLiteral("1296944444444.444"));
        QCOMPARE(shown("gravBox", 1, 1), QStringLiteral("1.297e+12"));
        QCOMPARE(shown("gravBox", 1, 3), row("gravBox", 1)[3]);  // already in exponent form
        // A row label is not a value and must not be rewritten in exponent form.
        QCOMPARE(shown("gravBox", 10, 0), QStringLiteral("10R"));
        // Goes through every cell of the three lists, since the extreme mass and radius lengthen
        // values in several columns at once.
        for (const char* name : {"gravBox", "calcBox", "gravSunBox"})
            for (int r = 0; r < list(name)->rowCount(); ++r)
                for (int c = 0; c < list(name)->columnCount(); ++c)
                    QVERIFY2(fits(name, r, c), qPrintable(QStringLiteral("%1 %2,%3: %4").arg(name).arg(r).arg(c).arg(shown(name, r, c))));
        // A negative mass turns the sign of g and adds one more character, so the short form has
        // to keep the minus too.
        field("planetMassField")->setText(QStringLiteral("-2.8e30"));
        QCOMPARE(shown("gravBox", 1, 1), QStringLiteral("-1.297e+12"));
        window->resize(1600, window->height());
        // Waits until the list has taken the new width, because the form shown depends on the
        // column's room.
        QTRY_COMPARE(list("gravBox")->width(), 1600);
        QCOMPARE(shown("gravBox", 1, 1), QStringLiteral("-1296944444444.444"));
        field("planetMassField")->setText(QStringLiteral("5.974e+24"));
        field("planetRadiusField")->setText(QStringLiteral("6.378e+6"));
        // Back to a narrow window with Earth's values: a short number shows in its own form there
        // as well.
        window->resize(642, window->height());
        QCOMPARE(shown("gravBox", 1, 1), QStringLiteral("9.795"));
    }

    void widerWindowWidensTheListsOnly() {
        // Both dimensions grow, but only the width may reach the lists; their heights are checked
        // against fixed values below.
        window->resize(900, window->height() + 108);
        QTRY_COMPARE(list("gravBox")->width(), 900);
        QCOMPARE(list("gravSunBox")->height(), 165);
        QCOMPARE(list("calcBox")->height(), 47);
        // The rectangle is one pixel wider than the window, 901 at a width of 900.
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("Rectangle1"))->width(), 901);
        QCOMPARE(field("sunMassField")->geometry(), QRect(516, 64, 85, 22));
    }

    void featuresCommandOpensTheInspector() {
        // init() has already opened the inspector, so it must be gone first; otherwise finding a
        // window afterwards would say nothing about the command.
        WindowRegistry::instance().closeAll();
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("gravityWindow")));
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesGravity"), -1, nullptr));
        window = WindowRegistry::instance().existing(QStringLiteral("gravityWindow"));
        QVERIFY(window && window->isVisible());
        QCOMPARE(row("gravBox", 1)[3], QStringLiteral("7.904e+3"));
    }

    void reopeningStartsAgainOnEarth() {
        popup()->setCurrentIndex(3);
        field("secondMass")->setText(QStringLiteral("7"));
        // Becomes null when the window is destroyed, which tells a real close from a mere hide.
        // The plain pointer is stale from then on until show() supplies a new one.
        QPointer<QWidget> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        window = WindowRegistry::instance().show(QStringLiteral("gravityWindow"));
        QCOMPARE(popup()->currentText(), QStringLiteral("Earth"));
        // The typed 7 went with the old window; nothing entered before closing carries over.
        QCOMPARE(field("secondMass")->text(), QStringLiteral("100"));
        QCOMPARE(row("gravBox", 1)[1], QStringLiteral("9.795"));
    }
};

QTEST_MAIN(GravityWindowTest)
#include "gravity_window_test.moc"
