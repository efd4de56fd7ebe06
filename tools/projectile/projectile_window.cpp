// The projectile window's construction: every control made from its row of
// the control table, placed in its container, named for assistive technology
// and put in the keyboard order.
#include "tools/projectile/projectile_window.h"

#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "core/projectile/help_slides.h"
#include "core/projectile/planet_presets.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/picture_canvas.h"
#include "platform/graph_canvas.h"
#include "tools/projectile/label_fit.h"
#include "tools/projectile/motion_list.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/window_bindings.h"

namespace orrimax::projectile {

namespace {

constexpr int kWidth = 1061;
// Also the limit build() uses to tell which controls lie below the visible area.
constexpr int kHeight = 576;
constexpr double kDefaultPoints = 13;  // the system font's size where a row gives none
const QColor kDragRed(220, 0, 0);
const QColor kHeaderText(255, 254, 254);
const QColor kNavyFill(7, 63, 128);

// Several titles share one text, parted by carriage returns: "A\rB\rC" gives three. An empty text
// gives one empty title, not an empty list.
QStringList titlesOf(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\r')); }

// A filled rectangle whose top and left edges take the fill and whose bottom
// and right edges take `bottomRight`.
ShapeWidget* bevelledRect(const QColor& fill, const QColor& bottomRight, QWidget* parent) {
    auto* r = new ShapeWidget(ShapeWidget::Kind::Rect, parent);
    r->setFill(fill);
    r->setBevel(fill, bottomRight);
    return r;
}

}  // namespace

// The order of the steps matters. build() fills the control set that nameInputs() then searches by
// name, and the model is opened only once the controls exist, so that the closing sync() has both
// to work with.
ProjectileWindow::ProjectileWindow(QWidget* parent) : ToolWindow(QStringLiteral("trajectory"), parent) {
    setWindowTitle(QStringLiteral("Projectiles"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    build();
    nameInputs();
    connectControls();
    bindMenus();
    content()->installEventFilter(this);
    model_.open();
    sync();
}

// Members such as the model are destroyed before the base class deletes the child widgets, so the
// fields are disconnected while the model still exists.
ProjectileWindow::~ProjectileWindow() { disconnectFields(); }  // the launch fields answer the model

// Finds the widget that a control of this home gets as its parent. Without a container that is the
// window's content; with page -1 it is the container itself; otherwise it is the numbered page of
// a stack or tab panel. The container is looked up among the controls already made, so its row
// must come earlier in the table.
QWidget* ProjectileWindow::homeWidget(Home home) const {
    const HomeOrigin& o = projectile::homeOrigin(home);
    if (!o.container) return content();
    QWidget* c = controls_.find(QString::fromLatin1(o.container));
    if (o.page < 0) return c;
    if (auto* stack = qobject_cast<QStackedWidget*>(c)) return stack->widget(o.page);
    if (auto* tabs = qobject_cast<TabPanel*>(c)) return tabs->page(o.page);
    return c;
}

// Returns the container's top-left corner in window coordinates. A page has the same origin as the
// container that holds it, and the content area counts as (0, 0).
QPoint ProjectileWindow::homeOrigin(Home home) const {
    const HomeOrigin& o = projectile::homeOrigin(home);
    return o.container ? origins_.value(QString::fromLatin1(o.container)) : QPoint();
}

void ProjectileWindow::build() {
    for (const ControlRow& row : controlRows()) {
        QWidget* parent = homeWidget(row.home);
        QWidget* w = create(row, parent);
        const QString name = QString::fromUtf8(row.name);
        w->setObjectName(name);
        // Table positions are relative to the window, Qt's to the parent: a control at (320, 100)
        // in a container at (300, 40) is placed at (20, 60).
        w->setGeometry(QRect(QPoint(row.x, row.y) - homeOrigin(row.home), QSize(row.w, row.h)));
        if (row.tooltip) w->setToolTip(QString::fromUtf8(row.tooltip));
        // A child hidden explicitly stays hidden when its window is shown, so this can be done
        // before the window opens.
        if (row.style & kHidden) w->setVisible(false);
        if (row.style & kDisabled) w->setEnabled(false);
        if (row.y >= kHeight) w->setFocusPolicy(Qt::NoFocus);  // below the window: never reached
        // Name and origin are recorded after the control is placed, so that later rows can use it
        // as their container.
        controls_.add(name, w);
        origins_.insert(name, QPoint(row.x, row.y));
        if (auto* tabs = qobject_cast<TabPanel*>(w)) tabs->arrange(row.w, row.h);
        // Shares out the list's current width, so it has to follow setGeometry().
        if (auto* list = qobject_cast<MotionListView*>(w)) list->shareWidth();
    }
}

// Makes the widget for one row with its kind's font, text and behaviour. Name, position, tooltip
// and the hidden and disabled states are left to build(), which treats every kind alike; that is
// why the label below is made with an empty name and rectangle.
QWidget* ProjectileWindow::create(const ControlRow& row, QWidget* parent) {
    const double points = row.points > 0 ? row.points : kDefaultPoints;
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case Kind::Label: {
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
            if (row.style & kRight) align = Qt::AlignRight | Qt::AlignVCenter;
            // Tested after right alignment, so a row with both bits is centred.
            if (row.style & kCentre) align = Qt::AlignHCenter | Qt::AlignVCenter;
            QLabel* l = layout::label(parent, QString(), text, QRect(), points, row.style & kBold, align);
            QFont f = l->font();
            f.setItalic(row.style & kItalic);
            l->setFont(f);
            l->setWordWrap(row.style & kWrap);
            // Red takes precedence over the header's near-white, and black is used when neither
            // bit is set.
            layout::setTextColour(l, (row.style & kRed)       ? kDragRed
                                     : (row.style & kOnWhite) ? kHeaderText
                                                              : QColor(Qt::black));
            return l;
        }
        case Kind::TextField: {
            auto* e = new QLineEdit(text, parent);
            layout::setFont(e, points);
            // A long typed value is set smaller, and read from its sign once
            // the field is left; the window's own writes are fitted by setLineText.
            layout::fitTypedField(e, layout::font(points));
            return e;
        }
        case Kind::Slider: {
            auto* s = new QSlider(Qt::Horizontal, parent);
            s->setRange(0, row.maximum);
            s->setSingleStep(1);
            s->setPageStep(20);
            s->setTracking(true);
            s->setValue(0);
            return s;
        }
        case Kind::PushButton: {
            auto* b = new QPushButton(text, parent);
            b->setAutoDefault(false);
            layout::setFont(b, points, row.style & kBold);
            return b;
        }
        case Kind::CheckBox: {
            auto* c = new QCheckBox(text, parent);
            layout::setFont(c, points);
            c->setChecked(row.style & kTicked);
            return c;
        }
        case Kind::PopupMenu: {
            // Made empty; nameInputs() adds the entries of PopupMenu1 and PopupMenuHelp.
            auto* c = new QComboBox(parent);
            layout::setFont(c, points);
            return c;
        }
        case Kind::List: {
            auto* l = new MotionListView(row.style & kShaded, row.style & kRed, parent);
            layout::setFont(l, points);
            return l;
        }
        case Kind::GraphCanvas:
            // The canvas is given a function rather than a picture, so each call fetches the one
            // the model holds at that moment.
            return new GraphCanvas([this] { return model_.graphPicture(); }, parent, CanvasLook::rounded(true));
        case Kind::SlideCanvas: {
            auto* slide = new PictureCanvas(parent);
            slide->setAutoFillBackground(true);
            return slide;
        }
        case Kind::Backdrop:
            return new QWidget(parent);
        case Kind::Rectangle:
            // Navy rectangles get black bottom and right edges. The others are white on all sides,
            // so their bevel does not show against the fill.
            return bevelledRect((row.style & kNavy) ? kNavyFill : QColor(Qt::white),
                                (row.style & kNavy) ? QColor(Qt::black) : QColor(Qt::white), parent);
        case Kind::Placard: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::StyledPanel);
            f->setFrameShadow(QFrame::Raised);
            return f;
        }
        case Kind::Disclosure: {
            auto* t = new QToolButton(parent);
            t->setArrowType(Qt::RightArrow);
            t->setCheckable(true);
            t->setAutoRaise(true);
            return t;
        }
        case Kind::Segmented: {
            auto* s = new SegmentedControl(titlesOf(row.text), 104, parent);
            layout::setFont(s, points);
            return s;
        }
        case Kind::TabPanel: {
            auto* t = new TabPanel(titlesOf(row.text), parent);
            // Set on the tab bar alone: children inherit a widget's font, and the pages hold
            // controls with sizes of their own.
            layout::setFont(t->tabBar(), points);
            return t;
        }
        case Kind::PagePanel: {
            auto* stack = new QStackedWidget(parent);
            // All pages exist before any control is placed on one. Page numbers in the home table
            // must stay within 0 to 5, since the stack returns nullptr for others and the control
            // would then have no parent.
            for (int i = 0; i < 6; ++i) stack->addWidget(new QWidget());
            return stack;
        }
    }
    // Every Kind has a case that returns, so this is reached only by a value outside the
    // enumeration.
    return new QWidget(parent);
}

// Every input control is named after its visible label; symbol labels narrower
// than their text grow to the left, keeping their right edge.
void ProjectileWindow::nameInputs() {
    // A second pass over the table, made when all controls exist, so a row can be named by a label
    // that comes after it.
    for (const ControlRow& row : controlRows()) {
        if (auto* l = controls_.find<QLabel>(QString::fromUtf8(row.name)); l && (row.style & kRight)) {
            const int need = l->fontMetrics().horizontalAdvance(l->text()) + 2;
            // The left edge moves by the missing width: a label at x 100, 20 wide, that needs 32
            // moves to x 88 and still ends at 120.
            if (need > l->width()) l->setGeometry(l->x() + l->width() - need, l->y(), need, l->height());
        }
        // Rows that are not labels give nullptr here, and right-aligned or centred labels are left
        // alone, so no test of the kind is needed first.
        fitToText(controls_.find<QLabel>(QString::fromUtf8(row.name)));
        if (!row.namedBy) continue;
        QWidget* w = control(QString::fromUtf8(row.name));
        auto* label = controls_.find<QLabel>(QString::fromUtf8(row.namedBy));
        if (!w || !label) continue;
        // A QLabel can have only one buddy. The first control named by a label is paired with it,
        // and later ones sharing that label take just its text as their accessible name.
        if (!label->buddy()) layout::pair(label, w);
        else layout::setAccessibleLabel(w, label->text());
    }
    // The five launch fields come first in the keyboard order, top to bottom.
    const char* order[] = {"initialvelocity", "theta", "verticaldistance", "gravity", "landing"};
    controls_.setTabChain(order);
    // The drag options follow the triangle that opens them, top to bottom,
    // before the keyboard goes on to the middle column.
    const char* dragOptions[] = {"DisclosureTriangle1", "Dragcheckbox", "mass", "kconstant"};
    controls_.setTabChain(dragOptions);
    auto* planets = controls_.get<QComboBox>(QStringLiteral("PopupMenu1"));
    // Entries are added in the order of the presets, so an entry's position in the menu matches
    // its preset's place in the array.
    for (const PlanetPreset& p : kPlanetPresets) planets->addItem(qs(p.name));
    auto* slides = controls_.get<QComboBox>(QStringLiteral("PopupMenuHelp"));
    for (const HelpSlide& s : kHelpSlides) {
        slides->addItem(qs(s.title));
        // The entry just added is the last one, hence count() - 1. Its tooltip repeats the title,
        // which keeps it readable where the menu cuts it off.
        slides->setItemData(slides->count() - 1, qs(s.title), Qt::ToolTipRole);
    }
    layout::setAccessibleLabel(slides, QStringLiteral("Help slide"));  // the strip has no label of its own
    for (const ListBinding& b : kLists) {
        auto* list = controls_.get<QTableView>(QString::fromLatin1(b.name));
        // The lists take their accessible names from their control names.
        list->setAccessibleName(QString::fromLatin1(b.name));
    }
}

}  // namespace orrimax::projectile
