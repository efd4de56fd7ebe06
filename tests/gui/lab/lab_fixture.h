#pragma once
// The two lab tools under test: the application started, the ZizIziz and
// Center of Mass windows opened from the toolbar, and the steps and readings
// the lab window tests share (a list's cells clicked and typed into, the
// editor's text and selection, the results row), and the windows closed
// after each test.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/lab/center_mass_window.h"
#include "tools/lab/lab_list.h"
#include "tools/lab/lab_menus.h"
#include "tools/lab/lab_report_window.h"

namespace orrimax::testing {

class LabWindowsFixture {
protected:
    FakeServices services;

    static QAction* toolbarButton(const QString& caption) {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        if (!main) return nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }
    static QWidget* openFromToolbar(const QString& caption, const QString& name) {
        QAction* button = toolbarButton(caption);
        if (!button || !button->isEnabled()) return nullptr;
        button->trigger();
        return WindowRegistry::instance().existing(name);
    }
    // A new ZizIziz sheet cut to three rows (null where it did not open).
    static QWidget* openThreeRowSheet() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        if (w) w->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->setCurrentIndex(2);
        return w;
    }
    static lab::LabList* list(QWidget* w) { return w->findChild<lab::LabList*>(QStringLiteral("LabBox")); }
    static void click(lab::LabList* l, int row, int column) {
        const QRect cell = l->visualRect(l->model()->index(row, column));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Types into the cell being edited, replacing its selected text.
    static void type(lab::LabList* l, const QString& text) {
        QVERIFY(l->editor());
        QTest::keyClicks(l->editor(), text);
    }
    static void key(lab::LabList* l, Qt::Key k) {
        QVERIFY(l->editor());
        QTest::keyClick(l->editor(), k);
    }
    static QString results(QWidget* w, int column) {
        return w->findChild<QTableWidget*>(QStringLiteral("ResultsBox"))->item(0, column)->text();
    }
    static QString editedText(lab::LabList* l) { return l->editor() ? l->editor()->text() : QString(); }
    static bool wholeTextSelected(lab::LabList* l) {
        return l->editor() && l->editor()->selectedText() == l->editor()->text() && !l->editor()->text().isEmpty();
    }

    // The lab windows and the ones their tests open, closed and gone.
    void closeLabWindows() {
        for (const char* name : {"LabReport", "CenterMassWindow", "Quadratic", "mrunit"})
            if (QWidget* w = WindowRegistry::instance().existing(QString::fromLatin1(name))) {
                QPointer<QWidget> old(w);
                w->close();
                QTRY_VERIFY(old.isNull());
            }
    }
};

}  // namespace orrimax::testing
