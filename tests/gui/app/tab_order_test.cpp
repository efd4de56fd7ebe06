// Tab follows the layout: each window's keyboard path, pressed through the
// real widgets from the control the window opens in. Relativity walks each
// plane top to bottom; orbits takes A, then B; optics goes down its inputs
// box, medium one before medium two, to the angle and the page button, then
// to the incident-angle slider; the force diagrams reach
// every input before the situation buttons, whose focus shows; motion opens
// in its first field and goes on to the time slider under the fields before
// the boxes below it; the number bin, the gravity inspector's sun column and
// the preferences go top to bottom; the heat exchange goes down its left
// panel, system A's group before B's, then the results at the right; the
// oscillations take the inputs before the chooser above them; the
// superposition goes from the time scale and zoom through each wave group,
// every field before its slider, to the show row; the periodic table's
// molar-mass panel goes through its two conversions before the list and
// Clear at its left; the vector board goes down its left column, each page
// top to bottom, to the reset button under the panel; the quadratic reaches
// the graph's vertical zoom before the row under the graph. No list or table
// holds the Tab key.
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "platform/window_registry.h"
#include "tests/gui/pixel_change.h"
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

    // The pixels of `w` that losing its focus changes clearly (in a colour
    // far from the focused one); `w` is left without the focus.
    static int pixelsFocusChanges(QWidget* w) {
        const QImage focused = w->grab().toImage();
        w->clearFocus();
        const QImage plain = w->grab().toImage();
        return focused.size() == plain.size() ? orrimax::testing::clearlyChangedPixels(focused, plain) : 0;
    }

    // Another control than `view` that Tab can reach in its window.
    static bool hasOtherTabStop(QWidget* window, QWidget* view) {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w != view && !view->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                return true;
        return false;
    }

    // Each list and table shown now: Tab from its first cell leaves it after
    // at most one press per cell (a table of cells to fill walks them first);
    // `checked` gathers the views seen.
    static void tabLeavesTheShownLists(QWidget* window, QSet<QAbstractItemView*>& checked) {
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (checked.contains(view) || !view->isVisible() || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus))
                continue;
            if (qobject_cast<QAbstractItemView*>(view->parentWidget()) || !hasOtherTabStop(window, view)) continue;
            checked.insert(view);
            QAbstractItemModel* model = view->model();
            const int cells = model ? model->rowCount() * std::max(1, model->columnCount()) : 0;
            view->setFocus(Qt::TabFocusReason);
            if (cells > 0) view->setCurrentIndex(model->index(0, 0));
            const auto inside = [view] {
                QWidget* f = QApplication::focusWidget();
                return f && (f == view || view->isAncestorOf(f));
            };
            for (int press = 0; press <= cells && inside(); ++press) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(!inside(), qPrintable(view->objectName() + QStringLiteral(" holds the Tab key")));
        }
    }

private slots:
    void initTestCase() { startTestApplication(services); }

    // Every push button the keyboard reaches shows it plainly, the default
    // buttons too (relativity's and orbits' "Calculate", the heat exchange's
    // "Start"), which otherwise look the same focused or not.
    void keyboardFocusShowsOnEveryButton_data() { orrimax::testing::addBuiltWindowRows(); }

    void keyboardFocusShowsOnEveryButton() {
        QFETCH(QString, window);
        QWidget* w = open(window);
        QVERIFY(w);
        if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Tab);  // the keyboard moves the focus
        for (QPushButton* button : w->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || !(button->focusPolicy() & Qt::TabFocus)) continue;
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            const int changed = pixelsFocusChanges(button);
            QVERIFY2(changed >= (button->width() + button->height()) * button->devicePixelRatio(),
                     qPrintable(button->objectName() + QStringLiteral(": %1 pixels change").arg(changed)));
        }
        w->close();
    }

    // Every window, on each of its pages: a list or table that only shows
    // rows lets Tab go on to the next control (the gravity inspector's
    // read-outs, the number bin, the lab results, the motion tables).
    void tabLeavesEveryList_data() { orrimax::testing::addBuiltWindowRows(); }

    void tabLeavesEveryList() {
        QFETCH(QString, window);
        QWidget* w = open(window);
        QVERIFY(w);
        QSet<QAbstractItemView*> checked;
        const auto everyTab = [&] {
            for (QTabBar* bar : w->findChildren<QTabBar*>())
                for (int i = 0; i < bar->count(); ++i) {
                    bar->setCurrentIndex(i);
                    tabLeavesTheShownLists(w, checked);
                    if (QTest::currentTestFailed()) return;
                }
        };
        tabLeavesTheShownLists(w, checked);
        everyTab();
        for (QPushButton* segment : w->findChildren<QPushButton*>())  // segmented pages
            if (segment->objectName().startsWith(QStringLiteral("segment")) && segment->isVisible()) {
                segment->click();
                tabLeavesTheShownLists(w, checked);
                everyTab();
            }
        w->close();
    }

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
        // From medium one's index down the inputs box, each medium's pop-up,
        // index and index slider, then the angle and the page button under
        // the box, the incident-angle slider beside the diagram, and round
        // to medium one's pop-up above the field it opens in.
        QTest::newRow("optics") << "optics" << ""
                                << QStringList{"refrac1", "Slider4", "PopupMenu2", "refrac2", "Slider5", "mainangle",
                                               "PushButton1", "Slider1", "PopupMenu1", "refrac1"};
        QTest::newRow("motion") << "motionanalysis" << ""
                                << QStringList{"initialposition", "initialvelocity", "accelerationfield", "timefield",
                                               "Slider4", "checkgrid", "tracercheck", "TabPanel1"};
        QTest::newRow("number bin") << "traywindow" << ""
                                    << QStringList{"newval", "traylistbox", "valuefield", "PushButton1", "newval"};
        QTest::newRow("gravity") << "gravityWindow" << ""
                                 << QStringList{"planetMassField", "planetRadiusField", "radiusCenterField",
                                                "secondMass", "sunMassField", "sunDIstanceField"};
        // The molar-mass panel opens in the moles field: the two conversions
        // top to bottom, each input before its result, then round the panel
        // from its left, the list and Clear under the total.
        QTest::newRow("periodic table") << "daveduvov" << ""
                                        << QStringList{"molefield", "moleresult", "gramfield2", "molefield2",
                                                       "ListBox1", "PushButton2", "molefield"};
        QTest::newRow("preferences") << "prefs" << ""
                                     << QStringList{"roundingmenu", "calcModeMenu", "CheckUpdateBox", "UpdateButton"};
        QTest::newRow("circuits") << "zadavezOro" << ""
                                  << QStringList{"EnterField", "PushButton1", "currentBox", "circuitTypePopup",
                                                 "itemSelectPopUp", "EnterField"};
        QTest::newRow("oscillations") << "GraphWindow" << ""
                                      << QStringList{"optfield1", "optfield2", "period", "amplitude", "frequencyy",
                                                     "omega", "phase", "decayconstant", "PopupMenu1", "showposition",
                                                     "showvelocity", "showacceleration", "PushButton2", "PushButton1",
                                                     "PopupMenu2", "ComboBox1", "optfield1"};
        QTest::newRow("superposition") << "superposition" << ""
                                       << QStringList{"EditField1", "zoomzoomzoom", "Slider9", "CheckBox1", "aamp1",
                                                      "Slider1", "ff1", "Slider2", "ooffset1", "Slider10", "CheckBox2",
                                                      "aamp2", "Slider3", "ff2", "Slider4", "ooffset2", "Slider11",
                                                      "CheckBox3", "aamp3", "Slider5", "ff3", "Slider6", "ooffset3",
                                                      "Slider12", "superwave", "w1", "w2", "w3", "PushButton1",
                                                      "EditField1"};
        QTest::newRow("force diagrams") << "fbdsim" << ""
                                        << QStringList{"field", "field", "field", "field", "field", "field",
                                                       "RangeSlider", "startField", "EndField"};
        // Down system A's group, then B's (their switches are greyed for
        // water), the contact area at the foot, the results' tabs and the
        // graph's controls left to right, Stop and Start, and round to the
        // mode chooser at the top.
        QTest::newRow("thermodynamics")
            << "Thermowindow" << ""
            << QStringList{"systemtemp", "systemvolume", "capacitanceA1", "meltspecificA", "capacitanceA2",
                           "solidspecificA", "capacitanceA3", "resistance1", "vapor1", "melt1", "PopupMenu3",
                           "bathtemp", "bathvolume", "capacitanceB1", "meltspecificB", "capacitanceB2",
                           "solidspecificB", "capacitanceB3", "resistance2", "vapor2", "melt2", "EditField3",
                           "TabPanel1Tabs", "PopupMenu6", "EditField2", "Slider1", "PushButton2", "PushButton1",
                           "PopupMenu5", "PopupMenu2", "systemtemp"};
        // The quadratic goes along its coefficients to the help button, then
        // to the graph's vertical zoom at its right and the row under it, the
        // tick spacing before the horizontal zoom.
        QTest::newRow("quadratic") << "Quadratic" << ""
                                   << QStringList{"a_field", "b_field", "c_field", "Canvas3", "Slider2", "scalemenu",
                                                  "Slider1", "a_field"};
        QTest::newRow("vector board") << "oldvectorWindow" << ""
                                      << QStringList{"unitlength", "qt_tabwidget_tabbar", "vectorlistbox",
                                                     "overalvectorlistbox", "resetbutton", "vectormethodtype",
                                                     "unitlength"};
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

    // The vector board opens in its unit length and goes down the left
    // column: the unit length, the page tabs, the shown page top to bottom,
    // then the reset button under the panel. Each page from its tab.
    void vectorBoardPagesWalkDown_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("path");
        QTest::newRow("mouse input") << 0
                                     << QStringList{"vectorlistbox", "overalvectorlistbox", "resetbutton",
                                                    "vectormethodtype", "unitlength", "qt_tabwidget_tabbar"};
        QTest::newRow("manual input") << 1
                                      << QStringList{"PopupMenu1", "vectorlistbox2", "overalvectorlistbox1",
                                                     "resetbutton"};
        QTest::newRow("options") << 2
                                 << QStringList{"secondaryaxes", "gridlines", "ShowVectorNumber", "showbigred",
                                                "resetbutton"};
    }

    void vectorBoardPagesWalkDown() {
        QFETCH(int, page);
        QFETCH(QStringList, path);
        QWidget* w = open(QStringLiteral("oldvectorWindow"));
        QVERIFY(w);
        QTRY_COMPARE(focusName(), QStringLiteral("unitlength"));
        auto* bar = w->findChild<QTabBar*>(QStringLiteral("qt_tabwidget_tabbar"));
        QVERIFY(bar);
        bar->setCurrentIndex(page);
        bar->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 0; i < path.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(focusName() == path[i], qPrintable(QStringLiteral("step %1: %2").arg(i + 1).arg(focusName())));
        }
        w->close();
    }

    // Motion's data table page goes down the page: the table, the chosen
    // time and the step under it, then the chosen time's row below them.
    void motionTablePageWalksDown() {
        QWidget* w = open(QStringLiteral("motionanalysis"));
        QVERIFY(w);
        w->findChild<QTabBar*>(QStringLiteral("TabPanel1"))->setCurrentIndex(1);
        auto* table = w->findChild<QWidget*>(QStringLiteral("motionlist"));
        QVERIFY(table && table->isVisible());
        table->setFocus(Qt::TabFocusReason);
        for (const char* next : {"customtime", "timewidthfield", "motionlist1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(), QString::fromLatin1(next));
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
        // A ring around the button: at least its perimeter, in a clearly different colour.
        const int changed = pixelsFocusChanges(button);
        QVERIFY2(changed >= (button->width() + button->height()) * button->devicePixelRatio(), qPrintable(QString::number(changed)));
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
