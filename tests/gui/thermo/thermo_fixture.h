#pragma once
// The thermodynamics window under test: the application's windows and
// commands registered, the window opened afresh for each test with no
// messages told, and the steps and readings the thermodynamics window tests
// share (a named control and its text, typing, a pop-up chosen, a click).
#include <algorithm>
#include <cmath>
#include <random>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "core/numbers/number_text.h"
#include "platform/menu_router.h"
#include "platform/striped_delegate.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/test_application.h"
#include "tools/thermo/contact_dialog.h"
#include "tools/thermo/run_table.h"
#include "tools/thermo/thermo_window.h"

namespace orrimax::testing {

class ThermoWindowFixture {
protected:
    FakeServices services;
    thermo::ThermoWindow* window = nullptr;

    template <class W>
    W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const {
        if (auto* l = find<QLabel>(name)) return l->text();
        if (auto* e = find<QLineEdit>(name)) return e->text();
        if (auto* c = find<QComboBox>(name)) return c->currentText();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    void type(const char* field, const QString& value) {
        auto* e = find<QLineEdit>(field);
        QVERIFY(e);
        retype(e, value);
    }
    void choose(const char* popup, int row) {
        auto* c = find<QComboBox>(popup);
        QVERIFY(c);
        c->setCurrentIndex(row);
        emit c->activated(row);
    }
    void click(const char* button) {
        auto* b = find<QPushButton>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void startApplication() {
        Services::install(&services);
        registerWindows();
        bindApplicationCommands();
    }
    void openWindow() {
        services.messages.clear();
        QVERIFY(openExposed(window, "Thermowindow"));
    }
};

}  // namespace orrimax::testing
