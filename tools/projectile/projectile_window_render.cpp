// The projectile window's rendering: after every action the fields, ticks,
// pages, read-outs, graph, lists and help slide show the model's state.
#include "tools/projectile/projectile_window.h"

#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

#include "core/projectile/help_slides.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/picture_canvas.h"
#include "tools/projectile/label_fit.h"
#include "tools/projectile/motion_list.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/window_bindings.h"

namespace orrimax::projectile {

namespace {

// Controls shown and hidden together with the drag options.
constexpr const char* kDragOptions[] = {"StaticText15", "mass", "StaticText16", "StaticText151",
                                        "kconstant",    "Placard1", "Dragcheckbox"};

// The three read-out labels whose colour follows the tracked flight.
constexpr const char* kTrackedLabels[] = {"StaticText12", "StaticText13", "StaticText14"};

}  // namespace

// Copies the model's whole state instead of a single change, so an action need not report what it
// touched. act() calls it after the action and before the messages, so the window is already up to
// date when a message appears.
void ProjectileWindow::sync() {
    for (const LaunchFieldInfo& f : kLaunchFields)
        layout::setLineText(control(qs(f.name)), qs(model_.fieldText(f.field)));
    for (const TableFieldBinding& b : kTableFields)
        layout::setLineText(control(QString::fromLatin1(b.name)), qs(model_.tableFieldText(b.field)));
    auto* k = controls_.get<QLineEdit>(QStringLiteral("kconstant"));
    // The validator() test keeps repeated syncs from creating a second validator; the one made
    // here belongs to the field and is not taken off again by this function. The pattern accepts
    // "0.25", ".5", "3" and an empty field, but refuses "12", because a second digit must follow
    // the point. It limits typing only: text set by the program is not checked.
    if (model_.kconstantMasked() && !k->validator()) {
        // One digit, the point and at most two more: the drag constant's mask "0.##".
        k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?(\\.\\d{0,2})?")), k));
    }
    const std::pair<const char*, bool> ticks[] = {{"Dragcheckbox", model_.dragOn()}, {"dragless", model_.idealOn()}};
    for (const auto& [name, on] : ticks) {
        auto* c = controls_.get<QCheckBox>(QString::fromLatin1(name));
        // Without the block, a changed tick would emit toggled, whose handler runs another model
        // action and calls sync() again from inside this one.
        const QSignalBlocker block(c);
        c->setChecked(on);
    }
    // The drag tick is among these controls and is set above even while hidden, so it is already
    // right when the options open.
    for (const char* name : kDragOptions) controls_.at(QString::fromLatin1(name))->setVisible(model_.dragOptionsShown());
    // The page's enumerator value serves as the stack index, so the two orders must stay the same.
    controls_.get<QStackedWidget>(QStringLiteral("PagePanel1"))->setCurrentIndex(int(model_.page()));
    controls_.get<SegmentedControl>(QStringLiteral("SegmentedControl1"))->setSelected(model_.segment());
    if (auto* planets = controls_.find<QComboBox>(QStringLiteral("PopupMenu1"))) {
        const QSignalBlocker block(planets);
        planets->setCurrentIndex(model_.planetRow());
    }
    for (const PanelLabelRow& row : kPanelLabels) {
        const auto& text = model_.labels().text(row.label);
        auto* l = controls_.get<QLabel>(qs(row.objectName));
        // A row without text leaves its label showing what it showed before.
        if (!text || !l) continue;
        QString shown = qs(*text);
        // A figure wider than its label can grow shows in exponent form: cut
        // at the label's edge it would read as another number.
        if (const std::string& compact = model_.labels().compact(row.label); !compact.empty() && !fitsGrown(l, shown))
            shown = qs(compact);
        // Compared after the choice between full and exponent form, so the label is fitted again
        // only when the text it really shows changes.
        if (l->text() != shown) {
            l->setText(shown);
            fitToText(l);
        }
    }
    // With no colour given, the labels keep the one they had.
    if (const auto colour = model_.readoutColour())
        for (const char* name : kTrackedLabels) {
            layout::setTextColour(control(QString::fromLatin1(name)), toQColor(*colour));
        }
    // Actions such as pointer movement also come through here; if the revision is still the one
    // last shown, say 5 and 5, no repaint is requested.
    if (model_.graphRevision() != shownGraph_) {
        shownGraph_ = model_.graphRevision();
        controls_.at(QStringLiteral("Canvas1"))->update();
    }
    const std::pair<const char*, std::string> hidden[] = {
        {"xfield", model_.dragTimeText()},  {"EditField2", model_.extentText()},
        {"cellsize", model_.cellCountText()}, {"nfield", model_.runCountText()},
        {"static1", model_.pointerXText()},   {"static2", model_.pointerYText()},
    };
    for (const auto& [name, text] : hidden) layout::setLineText(control(QString::fromLatin1(name)), qs(text));
    controls_.get<QPushButton>(QStringLiteral("PushButton1"))->setText(qs(model_.trackButtonCaption()));
    syncLists();
    syncHelp();
}

void ProjectileWindow::syncLists() {
    for (const ListBinding& b : kLists) {
        const std::size_t i = std::size_t(b.list);
        // Each list has its own revision, so a change to one does not refill the other three. The
        // enumerator value indexes shownLists_, which therefore needs a slot for every list.
        if (model_.listRevision(b.list) == shownLists_[i]) continue;
        shownLists_[i] = model_.listRevision(b.list);
        controls_.get<MotionListView>(QString::fromLatin1(b.name))->setRows(model_.listRows(b.list));
    }
}

void ProjectileWindow::syncHelp() {
    const HelpSlideSelection& help = model_.helpSlides();
    auto* menu = controls_.get<QComboBox>(QStringLiteral("PopupMenuHelp"));
    {
        const QSignalBlocker block(menu);
        menu->setCurrentIndex(help.index());
        // Read after the index is set, so the tooltip carries the new row's text, or nothing when
        // no row is selected.
        menu->setToolTip(menu->currentText());
    }
    controls_.at(QStringLiteral("leftbutton"))->setEnabled(help.canGoBack());
    controls_.at(QStringLiteral("rightbutton"))->setEnabled(help.canGoForward());
    // There may be no current slide; the canvas then gets an empty picture name.
    const HelpSlide* slide = help.current();
    controls_.get<PictureCanvas>(QStringLiteral("helpcanvas"))->setPicture(slide ? qs(slide->picture) : QString());
}

}  // namespace orrimax::projectile
