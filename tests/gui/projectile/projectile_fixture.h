#pragma once
// The projectile simulator under test: the application's windows and
// commands registered, the window opened exposed, and the few steps and
// readings the window tests share (a label's text, a named child, typing into
// a field, a click on a segment, a table cell as shown).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "platform/panel_widgets.h"
#include "platform/window_registry.h"
#include "tools/projectile/motion_list.h"
#include "tools/projectile/projectile_about.h"
#include "tools/projectile/projectile_window.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/test_application.h"

namespace orrimax::testing {

class ProjectileWindowFixture {
protected:
    FakeServices services;
    projectile::ProjectileWindow* window = nullptr;

    void startApplication() {
        Services::install(&services);
        registerWindows();
        bindApplicationCommands();
    }
    // Each test starts on a freshly opened window with no messages told.
    bool openWindow() {
        services.messages.clear();
        return openExposed(window, "trajectory");
    }
    void closeWindows() {
        if (auto* box = projectile::ProjectileAbout::existing()) delete box;
        WindowRegistry::instance().closeAll();
    }

    QString text(const char* name) const {
        auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    template <class W>
    W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void type(const char* field, const QString& value) {
        auto* e = find<QLineEdit>(field);
        QVERIFY(e);
        retype(e, value);
    }
    void chooseSegment(int index) {
        auto* b = find<SegmentedControl>("SegmentedControl1")->findChild<QPushButton*>(QStringLiteral("segment%1").arg(index));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A note's cell is its whole row, in the note's italics.
    QString shown(projectile::MotionListView* l, int r, int c) { return shownCellText(l, r, c); }
    bool fits(projectile::MotionListView* l, int r, int c) { return cellTextFits(l, r, c); }
};

}  // namespace orrimax::testing
