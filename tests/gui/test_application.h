#pragma once
// The start of a window test: data folders in test mode, the fake services in
// place of the real ones, then the application started as at launch (windows
// registered, menus bound) with no tour in front; and the steps window tests
// share to open windows and find their controls.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "app/startup.h"
#include "app/window_table.h"
#include "formula/formula_window.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"

namespace orrimax::testing {

// A first launch offers the tour once the main window has painted;
// this waits for that and closes the tour, for tests about other windows.
inline void dismissTour() {
    auto* main = qobject_cast<formula::FormulaWindow*>(WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
    if (main) QTRY_VERIFY(!main->tourPending());
    if (QWidget* tour = WindowRegistry::instance().existing(QStringLiteral("firstRunWindow"))) tour->close();
}

inline App* startTestApplication(FakeServices& services) {
    QStandardPaths::setTestModeEnabled(true);
    Services::install(&services);
    App* app = startApplication();
    // A test's own fresh home makes its first run a first launch; the tour
    // would come up over whatever window the test opens next.
    dismissTour();
    return app;
}

// Opens the registered window `name` as a W and waits until it is on screen;
// false when it is not one or never shows.
template <class W>
bool openExposed(W*& window, const char* name) {
    window = qobject_cast<W*>(WindowRegistry::instance().show(QString::fromLatin1(name)));
    return window && QTest::qWaitForWindowExposed(window);
}

// The control `name` of `window` (a window with a control(QString) lookup)
// as a C; the test stops where there is none, since every later step would
// read a null control.
template <class C = QWidget, class Window>
C* requiredControl(Window* window, const char* name) {
    auto* c = qobject_cast<C*>(window->control(QString::fromLatin1(name)));
    if (!c) qFatal("no control %s", name);
    return c;
}

// The text a label, button or line edit shows.
inline QString shownText(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return qobject_cast<QLineEdit*>(w)->text();
}

// Replaces a field's text as a user does: into the field, all of it
// selected, erased, and the new text typed key by key.
inline void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// A data table of one row per window of the build, in the column "window".
inline void addBuiltWindowRows() {
    QTest::addColumn<QString>("window");
    for (const ToolRow& row : toolTable())
        if (row.built()) QTest::newRow(row.window.data()) << qs(row.window);
}

// Deletes the registered window `name` if it is open, so the next test builds it afresh.
inline void deleteWindow(const char* name) { delete WindowRegistry::instance().existing(QString::fromLatin1(name)); }

// Shows the registered window `name` built afresh and waits until it is the
// active window; nullptr if it never becomes active.
inline QWidget* showFresh(const QString& name) {
    delete WindowRegistry::instance().existing(name);
    QWidget* w = WindowRegistry::instance().show(name);
    return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

}  // namespace orrimax::testing
