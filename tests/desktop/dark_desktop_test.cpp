// Every window reads as in the application's own light look on a real dark
// desktop: the program runs on an X server with Qt's GTK 3 platform theme and
// GTK's Adwaita dark theme, as a dark GNOME desktop runs it. The test first
// makes sure that desktop really is in force (else it would pass on any
// palette), then opens every window the registry knows, its menus, pop-up
// lists, a help page, an about box and a dialog of a window's own, a tool tip
// and a message box, reads each text from the drawn pixels
// against the ground it is drawn on, and looks for any ground of the
// desktop's own showing through. A desktop font other than the layouts'
// gives way to DejaVu Sans, and the main window's list rows, title, captions
// and fields, at a worked equation, show dark text on their light grounds.
// A list whose look carries a focus ring, reached by the keyboard, rings itself
// in the application's highlight.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/menu_handlers.h"
#include "platform/menu_router.h"
#include "platform/toolbar_look.h"
#include "tests/gui/test_application.h"
#include "tests/gui/text_contrast.h"

using namespace orrimax;
using namespace orrimax::testing;

namespace {

// The desktop's own grounds (window, field, button, alternate row), read
// before the application sets its look: none may show in a window.
QList<QColor> desktopGrounds;

// A text of a widget and the area it is drawn in, in the widget's coordinates.
struct Spot {
    QWidget* widget;
    QRect area;
    QString text;
};

QString describe(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// The part of a captioned toolbar button below its icon.
QRect captionArea(const QToolButton* button, const ToolbarLook& look) {
    QRect r = button->rect().marginsRemoved(look.buttonPadding);
    r.setTop(r.top() + button->iconSize().height() + 3);
    return r;
}

// Where `text` falls in `box` at `alignment`: a widget's ground may hold
// other things beside its text (a neighbour reaching under it, an indicator).
QRect textIn(const QWidget* w, QRect box, int alignment, const QString& text) {
    return w->style()->itemTextRect(w->fontMetrics(), box, alignment, true, text).adjusted(-1, -1, 1, 1) & box;
}

QRect labelText(const QLabel* label) {
    const bool oneLine = !label->wordWrap() && !Qt::mightBeRichText(label->text()) && !label->text().contains(QLatin1Char('\n'));
    return oneLine ? textIn(label, label->contentsRect(), int(label->alignment()), label->text()) : label->contentsRect();
}

QRect lineEditText(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect box = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(1, 1, -1, -1);
    return textIn(edit, box, int(edit->alignment()), edit->text());
}

QRect buttonText(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect box = button->style()->subElementRect(contents, &option, button);
    return textIn(button, box, Qt::AlignLeft | Qt::AlignVCenter, button->text());
}

QRect comboText(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return textIn(box, field, Qt::AlignLeft | Qt::AlignVCenter, box->currentText());
}

QRect groupTitle(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Every row or cell of `view` in full view that shows a text.
void addItemSpots(QAbstractItemView* view, QList<Spot>& spots) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data().toString();
            const QRect area = view->visualRect(index).adjusted(2, 1, -2, -1);
            if (!text.trimmed().isEmpty() && view->viewport()->rect().contains(area))
                spots.push_back({view->viewport(), area, text});
        }
}

void addHeaderSpots(QHeaderView* header, QList<Spot>& spots) {
    const QAbstractItemModel* model = header->model();
    if (!model) return;
    for (int section = 0; section < header->count(); ++section) {
        const QString text = model->headerData(section, header->orientation()).toString();
        if (text.trimmed().isEmpty() || header->isSectionHidden(section)) continue;
        const int at = header->sectionViewportPosition(section), size = header->sectionSize(section);
        const QRect area = (header->orientation() == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                                     : QRect(0, at, header->width(), size))
                               .adjusted(2, 2, -2, -2);
        spots.push_back({header->viewport(), area, text});
    }
}

// The texts one widget draws itself (children are read on their own).
void addSpots(QWidget* w, QList<Spot>& spots) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->text().trimmed().isEmpty() && label->pixmap().isNull())
            spots.push_back({w, labelText(label), label->text()});
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (!edit->text().isEmpty() && edit->echoMode() == QLineEdit::Normal)
            spots.push_back({w, lineEditText(edit), edit->text()});
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (!check->text().isEmpty()) spots.push_back({w, buttonText(check, QStyle::SE_CheckBoxContents), check->text()});
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (!radio->text().isEmpty()) spots.push_back({w, buttonText(radio, QStyle::SE_RadioButtonContents), radio->text()});
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        // Inside the bevel: a small button's contents rectangle would cut its text.
        if (!push->text().isEmpty())
            spots.push_back({w, textIn(push, push->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter, push->text()), push->text()});
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        if (const ToolbarLook* look = buttonLookOf(tool); look && !tool->text().isEmpty())
            spots.push_back({w, captionArea(tool, *look), tool->text()});
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (!box->isEditable() && !box->currentText().trimmed().isEmpty())
            spots.push_back({w, comboText(box), box->currentText()});
    } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
        addHeaderSpots(header, spots);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        addItemSpots(view, spots);
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        if (!text->document()->isEmpty()) spots.push_back({text->viewport(), text->viewport()->rect(), text->toPlainText()});
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (!plain->document()->isEmpty()) spots.push_back({plain->viewport(), plain->viewport()->rect(), plain->toPlainText()});
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (!group->title().isEmpty()) spots.push_back({w, groupTitle(group), group->title()});
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) spots.push_back({w, tabs->tabRect(i).adjusted(4, 4, -4, -4), tabs->tabText(i)});
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions())
            if (a->isVisible() && !a->isSeparator())
                spots.push_back({w, bar->actionGeometry(a).adjusted(2, 2, -2, -2), a->text()});
    }
}

// The items of a pop-up menu, without the column of check marks and icons
// at their left.
QList<Spot> menuSpots(QMenu* menu) {
    QList<Spot> spots;
    for (QAction* a : menu->actions()) {
        const QRect item = menu->actionGeometry(a);
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->text().isEmpty())
            spots.push_back({menu, item.adjusted(item.height(), 1, -1, -1), a->text()});
    }
    return spots;
}

// Texts whose windows draw them in colours of their own design, on grounds of
// their own, at less than 4.5:1: legend tabs and read-outs, coloured bands,
// the circuit's grey mesh equations, the force diagrams' red warning. They
// are held to those colours exactly, so that no desktop alters them.
struct DesignedText {
    const char* window;
    const char* widget;
    QRgb text, ground;
};
constexpr DesignedText kDesigned[] = {
    {"GraphWindow", "Label4", 0xfffefe, 0x0f7ffe},              // oscillations: velocity legend tab
    {"GraphWindow", "Label5", 0xfffefe, 0xfc8008},              // oscillations: acceleration legend tab
    {"GraphWindow", "vshow", 0x0f7ffe, 0xfffefe},               // oscillations: velocity read-out
    {"GraphWindow", "ashow", 0xfc8008, 0xfffefe},               // oscillations: acceleration read-out
    {"Thermowindow", "bath1", 0xfffefe, 0x15a202},              // thermodynamics: the system's tile
    {"fbdsim", "accelText", 0xff0000, 0xf6f7f9},                // force diagrams: a warning
    {"gravityWindow", "multiplesHeader2", 0xfffefe, 0x389580},  // gravity inspector: the sun's band
    {"vectorWindow", "Label12", 0xfffefe, 0x808080},            // vector calculator: "Vector Data" bars
    {"vectorWindow", "Label13", 0xfffefe, 0x808080},
    {"zadavezOro", "eq1", 0x7f7f7f, 0xffffff},                  // circuits: the mesh equations
    {"zadavezOro", "eq2", 0x7f7f7f, 0xffffff},
    {"zadavezOro", "eq3", 0x7f7f7f, 0xffffff},
};

const DesignedText* designed(const QString& window, const QWidget* w) {
    for (const DesignedText& d : kDesigned)
        if (window == QLatin1String(d.window) && w->objectName() == QLatin1String(d.widget)) return &d;
    return nullptr;
}

// Whether `other` is drawn over `w`: of the children of their nearest common
// ancestor, the one holding `other` comes later (Qt stacks later children on
// top). Neither may hold the other.
bool drawnOver(const QWidget* other, const QWidget* w) {
    QList<const QWidget*> chain;  // w and its ancestors
    for (const QWidget* p = w; p; p = p->parentWidget()) chain << p;
    const QWidget* holder = other;
    while (holder->parentWidget() && !chain.contains(holder->parentWidget())) holder = holder->parentWidget();
    const QWidget* common = holder->parentWidget();
    const int at = chain.indexOf(common);
    if (!common || at <= 0 || chain.contains(holder)) return false;
    return common->children().indexOf(holder) > common->children().indexOf(chain[at - 1]);
}

// Whether `w` paints over all of its rectangle (a label or a check box shows
// what lies under it).
bool opaque(const QWidget* w) {
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// `area` of `w` in `top`'s coordinates, less what other widgets cover.
QRegion uncovered(QWidget* top, const QWidget* w, QRect area) {
    QRegion region(QRect(w->mapTo(top, area.topLeft()), area.size()));
    for (const QWidget* other : top->findChildren<QWidget*>())
        if (other->isVisibleTo(top) && other->window() == top && opaque(other) && drawnOver(other, w))
            region -= QRect(other->mapTo(top, QPoint(0, 0)), other->size());
    return region;
}

// One of the desktop's grounds, or a shade the style draws from one (a menu's
// ground is its field colour a little lighter).
bool onDesktopGround(QColor c) {
    return std::any_of(desktopGrounds.begin(), desktopGrounds.end(), [c](QColor d) {
        return std::abs(c.red() - d.red()) + std::abs(c.green() - d.green()) + std::abs(c.blue() - d.blue()) <= 12;
    });
}

QRegion inPixels(const QRegion& region, qreal ratio) {
    QRegion pixels;
    for (const QRect& r : region) pixels += QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect();
    return pixels;
}

// Reads every spot in `top`'s drawn pixels; one line per text that does not
// stand out from its ground (or, for a designed text, is not in its colours),
// and one per widget of `top` whose ground is one of the desktop's.
QStringList unreadable(const QString& window, QWidget* top, const QList<Spot>& spots) {
    const QImage image = top->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QStringList problems;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets << top;
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(top) || w->window() != top) continue;
        const QRegion pixels = inPixels(uncovered(top, w, w->visibleRegion().boundingRect()), ratio);
        if (const QColor ground = read(image, pixels).ground; !pixels.isEmpty() && onDesktopGround(ground))
            problems << QStringLiteral("  %1: on the desktop's ground %2").arg(describe(w), ground.name());
    }
    for (const Spot& s : spots) {
        const QRegion pixels = inPixels(uncovered(top, s.widget, s.area & s.widget->visibleRegion().boundingRect()), ratio);
        if (pixels.isEmpty()) continue;  // scrolled away or covered
        const Reading r = read(image, pixels, 2);
        const DesignedText* d = designed(window, s.widget);
        const bool fails = d ? r.text.rgb() != (d->text | 0xff000000u) || r.ground.rgb() != (d->ground | 0xff000000u)
                             : r.ratio < kReadableContrast;
        if (fails)
            problems << QStringLiteral("  %1 \"%2\": text %3 on %4, contrast %5%6")
                            .arg(describe(s.widget), s.text.left(40), r.text.name(), r.ground.name())
                            .arg(r.ratio, 0, 'f', 2)
                            .arg(d ? QStringLiteral(", designed %1 on %2")
                                         .arg(QColor(d->text).name(), QColor(d->ground).name())
                                   : QString());
    }
    return problems;
}

// Every text a window shows as it opens.
QList<Spot> windowSpots(QWidget* window) {
    QList<Spot> spots;
    addSpots(window, spots);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && w->window() == window) addSpots(w, spots);
    return spots;
}

// Every row in full view of a combo box's open list.
QList<Spot> popupSpots(QComboBox* box) {
    QList<Spot> spots;
    QAbstractItemView* view = box->view();
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex index = view->model()->index(row, box->modelColumn(), view->rootIndex());
        const QRect area = view->visualRect(index).adjusted(2, 1, -2, -1);
        const bool shown = (index.flags() & Qt::ItemIsEnabled) && !box->itemText(row).trimmed().isEmpty();
        if (shown && view->viewport()->rect().contains(area)) spots.push_back({view->viewport(), area, box->itemText(row)});
    }
    return spots;
}

// The main window stays open throughout: with no window left the application would quit.
void closeUnlessMain(QWidget* window) {
    if (window != WindowRegistry::instance().existing(QStringLiteral("formulaWindow"))) window->close();
}

QWidget* visibleTopLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className)) return w;
    return nullptr;
}

}  // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT
    FakeServices services;
    QStringList barsSeen;

    // The menus of `window`'s menu bar, each read as it pops up; a bar that
    // several windows share is read once.
    QStringList unreadableMenus(QMainWindow* window) {
        QStringList problems;
        auto* bar = qobject_cast<QMenuBar*>(window->menuWidget());
        if (!bar) return problems;
        const QString barName = bar->objectName().isEmpty() ? QStringLiteral("main") : bar->objectName();
        if (barsSeen.contains(barName)) return problems;
        barsSeen << barName;
        QList<QMenu*> menus;
        for (QAction* title : bar->actions())
            if (QMenu* menu = title->menu()) {
                menus << menu;
                for (QAction* item : menu->actions())
                    if (item->menu()) menus << item->menu();
            }
        for (QMenu* menu : menus) {
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            if (!QTest::qWaitForWindowExposed(menu)) problems << QStringLiteral("  menu %1 did not open").arg(menu->title());
            problems << unreadable(window->objectName(), menu, menuSpots(menu));
            menu->hide();
        }
        return problems;
    }

    QStringList unreadablePopups(const QString& name, QWidget* window) {
        QStringList problems;
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(window) || !box->isEnabled() || box->count() == 0) continue;  // an empty list never opens
            box->showPopup();
            QWidget* popup = box->view()->window();
            if (!QTest::qWaitForWindowExposed(popup)) problems << QStringLiteral("  %1 did not open").arg(describe(box));
            problems << unreadable(name, popup, popupSpots(box));
            box->hidePopup();
        }
        return problems;
    }

private slots:
    void initTestCase() {
        // The desktop under test, before the application sets its own look:
        // without it every check below would pass on the offscreen platform's
        // light palette.
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 qPrintable(QStringLiteral("runs on an X server (QT_QPA_PLATFORM=xcb), not on %1")
                                .arg(QGuiApplication::platformName())));
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqgtk3.so");
        QVERIFY2(QFileInfo::exists(plugin),
                 qPrintable(QStringLiteral("Qt's GTK 3 platform theme plugin %1 is missing: install "
                                           "qt6-gtk-platformtheme (scripts/setup does)")
                                .arg(plugin)));
        QVERIFY2(qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3", "runs with QT_QPA_PLATFORMTHEME=gtk3");
        const QPalette desktop = QApplication::palette();
        QVERIFY2(luminance(desktop.color(QPalette::Window)) < 0.1 && luminance(desktop.color(QPalette::WindowText)) > 0.8,
                 qPrintable(QStringLiteral("the desktop's palette is not dark (window %1, text %2): the GTK 3 "
                                           "platform theme did not load or GTK_THEME=Adwaita:dark is not in force")
                                .arg(desktop.color(QPalette::Window).name(), desktop.color(QPalette::WindowText).name())));
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            desktopGrounds << desktop.color(role);
        // A desktop font other than the one the layouts are measured in.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        startTestApplication(services);
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
    }

    void formulaWindowTextStandsOutFromItsGround_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("topic list row") << "topic";
        QTest::newRow("equation list row") << "equation";
        QTest::newRow("equation title") << "title";
        QTest::newRow("field caption") << "caption";
        QTest::newRow("value field") << "field";
    }

    // Projectiles › Horizontal Range with a value typed in.
    void formulaWindowTextStandsOutFromItsGround() {
        QFETCH(QString, part);
        formula::FormulaWindow* w = nullptr;
        QVERIFY(openExposed(w, "formulaWindow"));
        w->topicList()->setCurrentRow(1);
        w->equationList()->setCurrentRow(4);
        w->field(0)->setText(QStringLiteral("12345"));
        const QImage image = w->grab().toImage();
        // `widget`'s `area` (all of it when null), in the grabbed image's pixels.
        const auto readWidget = [&](QWidget* widget, QRect area = {}) {
            if (area.isNull()) area = widget->rect();
            return read(image, inPixels(QRect(widget->mapTo(w, area.topLeft()), area.size()), image.devicePixelRatio()));
        };
        Reading r;
        if (part == QLatin1String("topic")) {
            QListWidget* list = w->topicList();
            r = readWidget(list->viewport(), list->visualItemRect(list->item(2)));
        } else if (part == QLatin1String("equation")) {
            QListWidget* list = w->equationList();
            r = readWidget(list->viewport(), list->visualItemRect(list->item(1)));
        } else if (part == QLatin1String("title")) {
            r = readWidget(w->title());
        } else if (part == QLatin1String("caption")) {
            auto* caption = w->findChild<QLabel*>(QStringLiteral("varText0"));
            QVERIFY(caption);
            r = readWidget(caption);
        } else {
            r = readWidget(w->field(0));
            QVERIFY2(luminance(r.ground) > 0.8, qPrintable(r.ground.name()));  // a white field, not the desktop's dark one
        }
        QVERIFY2(r.ratio >= kReadableContrast, qPrintable(QStringLiteral("%1: text %2 on %3, contrast %4")
                                                              .arg(part, r.text.name(), r.ground.name())
                                                              .arg(r.ratio)));
    }

    // No widget class takes a palette or font of the desktop's own.
    void everyWidgetHasTheApplicationsPaletteAndFont() {
        QStringList problems;
        for (const QString& name : WindowRegistry::instance().names()) {
            QWidget* window = WindowRegistry::instance().show(name);
            QVERIFY(window);
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets << window;
            for (QWidget* w : widgets) {
                if (QApplication::palette(w) != QApplication::palette())
                    problems << QStringLiteral("  %1 in %2: palette of its class").arg(describe(w), name);
                if (QApplication::font(w) != QApplication::font())
                    problems << QStringLiteral("  %1 in %2: font of its class").arg(describe(w), name);
            }
            closeUnlessMain(window);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void everyWindowReads_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : WindowRegistry::instance().names()) QTest::newRow(qPrintable(name)) << name;
    }

    // Labels, captions, fields, list rows, buttons, the window's menus and
    // its pop-up lists.
    void everyWindowReads() {
        QFETCH(QString, name);
        QWidget* window = WindowRegistry::instance().show(name);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<Spot> spots = windowSpots(window);
        QVERIFY2(!spots.isEmpty(), "no text found to read");
        QStringList problems = unreadable(name, window, spots);
        if (auto* main = qobject_cast<QMainWindow*>(window)) problems << unreadableMenus(main);
        problems << unreadablePopups(name, window);
        closeUnlessMain(window);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("unreadable in %1:\n").arg(name) + problems.join(QLatin1Char('\n'))));
    }

    void pagesAndBoxesRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        QTest::newRow("projectile help page") << "trajectory" << "help";
        QTest::newRow("projectile about box") << "trajectory" << "about";
        QTest::newRow("thermodynamics contact area dialog") << "Thermowindow" << "PushButton3";
    }

    // What a window opens besides itself: its help page (the window showing
    // another page), its own about box, a dialog one of its buttons opens.
    void pagesAndBoxesRead() {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QWidget* window = WindowRegistry::instance().show(name);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QWidgetList before = QApplication::topLevelWidgets();
        if (how == QLatin1String("help")) {
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("ViewHelp"), -1, window));
        } else if (how == QLatin1String("about")) {
            auto* handler = dynamic_cast<HandlesMenus*>(window);
            QVERIFY(handler && handler->menuHandlers().binds(QStringLiteral("FileAbout")));
            handler->menuHandlers().run(QStringLiteral("FileAbout"), -1);
        } else {
            auto* button = window->findChild<QPushButton*>(how);
            QVERIFY(button);
            button->click();
        }
        QWidget* shown = how == QLatin1String("help") ? window : nullptr;  // the window showing its page, or the new one
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!shown && !before.contains(top) && top->isVisible()) shown = top;
        QVERIFY2(shown, "nothing opened");
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTest::qWait(50);
        const QList<Spot> spots = windowSpots(shown);
        QVERIFY2(!spots.isEmpty(), "no text found to read");
        QStringList problems = unreadable(name, shown, spots);
        problems << unreadablePopups(name, shown);
        if (shown != window) shown->close();
        closeUnlessMain(window);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("unreadable:\n") + problems.join(QLatin1Char('\n'))));
    }

    void toolTipsRead() {
        QWidget* window = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QToolTip::showText(window->mapToGlobal(QPoint(40, 40)), QStringLiteral("Kinematics"), window);
        QWidget* tip = nullptr;
        QTRY_VERIFY((tip = visibleTopLevel("QTipLabel")));
        auto* label = qobject_cast<QLabel*>(tip);
        QVERIFY(label);
        const QStringList problems = unreadable({}, tip, {{tip, label->contentsRect(), label->text()}});
        QToolTip::hideText();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A list the keyboard reaches shows the ring in the application's own
    // highlight, not the desktop's: the periodic table's molar-mass list,
    // from the field before it by Tab.
    void keyboardFocusRingOfAListIsTheOwnHighlight() {
        QWidget* window = WindowRegistry::instance().show(QStringLiteral("daveduvov"));
        QVERIFY(window && QTest::qWaitForWindowActive(window));
        auto* value = window->findChild<QLineEdit*>(QStringLiteral("molefield2"));
        auto* kinds = window->findChild<QAbstractItemView*>(QStringLiteral("ListBox1"));
        QVERIFY(value && kinds);
        value->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(value, Qt::Key_Tab);
        QVERIFY(kinds->hasFocus());
        const QImage shown = kinds->grab().toImage();
        const int ratio = qRound(kinds->devicePixelRatio());
        const QColor ring = shown.pixelColor(ratio, shown.height() / 2);  // inside the left side of the ring
        closeUnlessMain(window);
        QCOMPARE(ring.name(), QStringLiteral("#256d9a"));
    }

    // The real message box, not the tests' stand-in. Its buttons show their
    // text alone, as on a desktop without a theme: no icon of the desktop's
    // icon theme beside it.
    void messageBoxesRead() {
        QStringList problems;
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;  // and the box stays, so the test times out
            seen = QTest::qWaitForWindowExposed(box);
            problems = unreadable({}, box, windowSpots(box));
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->isVisible() && !button->icon().isNull())
                    problems << QStringLiteral("  %1 \"%2\": an icon beside its text").arg(describe(button), button->text());
            box->close();
        });
        Services real;
        real.message(nullptr, QStringLiteral("Enter a number greater than zero."));
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
