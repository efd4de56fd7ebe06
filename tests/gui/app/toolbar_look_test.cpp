// The application's two icon toolbars measure and draw as the style sheets
// that once said their looks would: each toolbar beside a plain toolbar that
// holds the same buttons and spaces under that style sheet (drawn by Qt's
// style-sheet style, the reference), compared by every button's geometry and
// by pixels, at 1x and 2x, as shown, hovered, pressed and disabled.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

#include "formula/formula_toolbar.h"
#include "platform/app_look.h"
#include "tools/forces/situation_toolbar.h"

using namespace orrimax;

namespace {

struct ToolbarCase {
    const char* name;
    std::function<IconToolbar*()> make;
    const char* sheet;  // the look as a style sheet
};

const ToolbarCase kToolbars[] = {
    {"main toolbar", [] { return new formula::FormulaToolbar; },
     "QToolBar { spacing: 0px; padding: 0px; }"
     "QToolButton { padding: 0px; margin: 0px; border: none; font-family: 'DejaVu Sans Condensed'; font-size: 10px; }"
     "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
     "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"
     "QToolButton:disabled { color: #A0A7B0; }"},
    {"force diagram situations", [] { return new forces::SituationToolbar; },
     "QToolBar { spacing: 2px; padding: 1px; }"
     "QToolButton { padding: 1px 4px; border: none; font-size: 11px; }"
     "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
     "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"},
};

// A toolbar at the top of a main window 1,040 pixels wide, its last button disabled.
struct Shown {
    std::unique_ptr<QMainWindow> window;
    QToolBar* bar;
    QList<QToolButton*> buttons;
};

Shown shown(QToolBar* bar) {
    Shown s{std::make_unique<QMainWindow>(), bar, {}};
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) s.buttons << button;
    s.buttons.constLast()->defaultAction()->setEnabled(false);
    s.window->addToolBar(Qt::TopToolBarArea, bar);
    s.window->setCentralWidget(new QWidget);
    s.window->resize(1040, 200);
    s.window->show();
    return s;
}

// A plain toolbar with `own`'s buttons and flexible spaces, in `sheet`.
QToolBar* sheetCopy(const QToolBar* own, const char* sheet) {
    auto* bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(own->toolButtonStyle());
    bar->setIconSize(own->iconSize());
    bar->setStyleSheet(QString::fromLatin1(sheet));
    for (QAction* action : own->actions()) {
        if (qobject_cast<QToolButton*>(own->widgetForAction(action))) {
            bar->addAction(action->icon(), action->text());
        } else {
            auto* space = new QWidget;
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            space->setMinimumWidth(0);
            bar->addWidget(space);
        }
    }
    return bar;
}

QImage shot(QWidget* widget, qreal ratio) {
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

// Each button as shown, hovered, then pressed (a disabled one only hovered).
struct State {
    const char* name;
    void (*set)(QToolButton*, bool);
};
const State kStates[] = {
    {"as shown", [](QToolButton*, bool) {}},
    {"hovered", [](QToolButton* b, bool on) { b->setAttribute(Qt::WA_UnderMouse, on); }},
    {"pressed under the mouse",
     [](QToolButton* b, bool on) {
         b->setAttribute(Qt::WA_UnderMouse, on);
         if (b->isEnabled()) b->setDown(on);
     }},
    {"pressed, the mouse gone", [](QToolButton* b, bool on) { if (b->isEnabled()) b->setDown(on); }},
};

}  // namespace

class ToolbarLookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyOwnLook(qApp); }

    void measuresAndDrawsAsItsStyleSheetWould() {
        for (const ToolbarCase& c : kToolbars) {
            const Shown own = shown(c.make());
            const Shown sheet = shown(sheetCopy(own.bar, c.sheet));
            QVERIFY2(own.bar->geometry() == sheet.bar->geometry(), c.name);
            QCOMPARE(own.buttons.size(), sheet.buttons.size());
            for (int i = 0; i < own.buttons.size(); ++i) {
                const QByteArray where = QByteArray(c.name) + " button " + QByteArray::number(i);
                QVERIFY2(own.buttons[i]->geometry() == sheet.buttons[i]->geometry(), where);
                QVERIFY2(own.buttons[i]->font().family() == sheet.buttons[i]->font().family(), where);
                QVERIFY2(own.buttons[i]->font().pixelSize() == sheet.buttons[i]->font().pixelSize(), where);
            }
            const QImage firstAsShown = shot(own.buttons[0], 1);
            for (const State& state : kStates)
                for (int i = 0; i < own.buttons.size(); ++i) {
                    const QByteArray where =
                        QByteArray(c.name) + ", " + state.name + ", button " + QByteArray::number(i);
                    state.set(own.buttons[i], true);
                    state.set(sheet.buttons[i], true);
                    // The whole bar at 1x only: at 2x the bar's own bevel lines
                    // (IconToolbar::paintEvent) are not Fusion's.
                    QVERIFY2(shot(own.bar, 1) == shot(sheet.bar, 1), where);
                    if (i == 0 && &state != &kStates[0])
                        QVERIFY2(shot(own.buttons[0], 1) != firstAsShown, where + ": the state shows");
                    for (qreal ratio : {1.0, 2.0})
                        QVERIFY2(shot(own.buttons[i], ratio) == shot(sheet.buttons[i], ratio),
                                 where + " at " + QByteArray::number(ratio) + "x");
                    state.set(own.buttons[i], false);
                    state.set(sheet.buttons[i], false);
                }
        }
    }
};

QTEST_MAIN(ToolbarLookTest)
#include "toolbar_look_test.moc"
