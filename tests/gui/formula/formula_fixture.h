#pragma once
// The formula window under test: the application started as at launch, its
// tool table registered, the window open, and the few steps the window tests
// drive it by (typing into a row, a click on a row, choosing an equation).
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

#include "app/window_table.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/app.h"
#include "platform/field_entry.h"
#include "platform/menu_router.h"
#include "platform/shape_widget.h"
#include "platform/window_registry.h"
#include "prefs/prefs_store.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/prefs_folder.h"
#include "tests/gui/test_application.h"

namespace orrimax::testing {

class FormulaWindowFixture {
protected:
    FakeServices services;
    App* application = nullptr;
    formula::FormulaWindow* w = nullptr;

    formula::FormulaWindow* openWindow() {
        return qobject_cast<formula::FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
    }
    // A first launch with a fresh preferences folder; the tour it opens is
    // dismissed, as it is not what the tests drive.
    void startApplication() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Orrimax"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrimax"));
        orrimax::testing::removePrefsFolder(prefs::prefsFolder());
        Services::install(&services);
        application = new App();
        selectFieldsEnteredByKeyboard(qApp);  // as at launch: a field entered by a key is selected
        // The application's tool table: the formula window and what its toolbar opens.
        WindowRegistry::instance().addTools(toolTable());
        w = openWindow();
        if (w) dismissTour();
    }
    void stopApplication() {
        WindowRegistry::instance().closeAll();
        Services::install(nullptr);
        delete application;
    }

    void type(int row, const QString& text) {
        formula::FieldEdit* f = w->field(row);
        f->setFocus();
        f->selectAll();
        if (text.isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
        else QTest::keyClicks(f, text);
    }
    // A press on the free left edge of a row's background.
    void clickRow(int row) { QTest::mouseClick(w->rowFrame(row), Qt::LeftButton, {}, QPoint(5, 15)); }
    void choose(int topic, int equation) {
        w->topicList()->setCurrentRow(topic);
        w->equationList()->setCurrentRow(equation);
    }
    bool command(const char* name, int index = -1) {
        return MenuRouter::instance().dispatch(QString::fromLatin1(name), index, w);
    }
    // The window active on Instantaneous Velocity (vi, a, t, vf), in live
    // calculation first where `live`.
    void activeOnInstantaneousVelocity(bool live = false) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (live) command("ModeLiveCalculation");
        choose(0, 4);
    }
};

}  // namespace orrimax::testing
