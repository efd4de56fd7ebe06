#pragma once
// The optics window under test: the application started, the window opened
// afresh for each test, and the steps and readings the optics window tests
// share (a named control, its text, a slider or pop-up, typing into a field).
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/numbers/number_text.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"
#include "tools/optics/optics_window.h"

namespace orrimax::testing {

class OpticsWindowFixture {
protected:
    inline static const QString kDeg = QStringLiteral("\u00BA");

    FakeServices services;
    optics::OpticsWindow* window = nullptr;

    QWidget* control(const char* name) { return orrimax::testing::requiredControl(window, name); }
    QString text(const char* name) { return orrimax::testing::shownText(control(name)); }
    QSlider* slider(const char* name) { return qobject_cast<QSlider*>(control(name)); }
    QComboBox* popup(const char* name) { return qobject_cast<QComboBox*>(control(name)); }
    void type(const char* name, const QString& typed) {
        auto* e = qobject_cast<QLineEdit*>(control(name));
        e->setFocus();
        e->selectAll();
        if (typed.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        else QTest::keyClicks(e, typed);
    }
    void open() {
        QVERIFY(openExposed(window, "optics"));
    }
    void closeWindow() { deleteWindow("optics"); }
};

}  // namespace orrimax::testing
