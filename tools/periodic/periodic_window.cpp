#include "tools/periodic/periodic_window.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "core/periodic/element_cells.h"
#include "platform/app_style.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/press_accessibility.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "tools/periodic/element_cell_widget.h"
#include "tools/periodic/periodic_table_backdrop.h"

namespace orrimax::periodic {
namespace {

constexpr int kWidth = 622;
constexpr int kHeight = 538;
constexpr double kHoverPoints = 13;
constexpr double kFieldPoints = 12;      // the fields' size in the layout
constexpr double kLeastRowPixels = 9;    // the least a long list row is set at

// The conversions' inputs, which show what the user types.
constexpr const char* kInputFields[] = {"molefield", "gramfield2"};

// The information labels and the record field each one shows.
struct InfoBinding {
    const char* name;
    std::string InfoLabels::*field;
};
constexpr InfoBinding kInfoLabels[] = {
    {"elementsname", &InfoLabels::name},       {"atomicmass", &InfoLabels::atomicMass},
    {"atomicnumber", &InfoLabels::atomicNumber}, {"series", &InfoLabels::series},
    {"atomicradius", &InfoLabels::atomicRadius}, {"atomicvolume", &InfoLabels::atomicVolume},
    {"meltingpoint", &InfoLabels::meltingPoint}, {"boilingpoint", &InfoLabels::boilingPoint},
    {"heatoffusion", &InfoLabels::heatOfFusion}, {"oxystates", &InfoLabels::ionicCharge},
};

// The hover strip's labels and what each shows.
struct HoverBinding {
    const char* name;
    std::string HoverStrip::*field;
};
constexpr HoverBinding kHoverLabels[] = {
    {"an", &HoverStrip::number}, {"en", &HoverStrip::name}, {"amm", &HoverStrip::mass}, {"ic", &HoverStrip::charge}};

// Keyboard order of the panel's controls, the first the one the window opens
// in: the two conversions top to bottom, each input before its result, then
// round the panel from its left, the list and Clear under the total.
constexpr const char* kTabOrder[] = {"molefield", "moleresult", "gramfield2", "molefield2", "ListBox1", "PushButton2"};

const char* homeName(Home home) {
    switch (home) {
        case Home::GroupBox1: return "GroupBox1";
        case Home::GroupBox2: return "GroupBox2";
        case Home::Rectangle1: return "Rectangle1";
        case Home::Window: break;
    }
    return nullptr;
}

}  // namespace

PeriodicWindow::PeriodicWindow(QWidget* parent) : ToolWindow(QStringLiteral("daveduvov"), parent) {
    setWindowTitle(QStringLiteral("DaveduvoV"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setCloseWindowHides(true);
    QPalette white = content()->palette();
    white.setColor(QPalette::Window, Qt::white);
    content()->setPalette(white);
    content()->setAutoFillBackground(true);
    build();
    connectControls();
}

void PeriodicWindow::build() {
    new PeriodicTableBackdrop(content());  // first, so everything lies over it
    for (const ControlRow& row : controlRows()) {
        const char* home = homeName(row.home);
        QWidget* parent = home ? controls_.at(QString::fromLatin1(home)) : content();
        QWidget* w = create(row, parent);
        const QString name = QString::fromLatin1(row.name);
        w->setObjectName(name);
        const QPoint origin = parent == content() ? QPoint() : parent->mapTo(content(), QPoint());
        w->setGeometry(QRect(QPoint(row.x, row.y) - origin, QSize(row.w, row.h)));
        // Past the right edge: never seen, so never a stop of the keyboard either.
        if (row.x >= kOffWindowLeft) w->setFocusPolicy(Qt::NoFocus);
        if (row.accessible) layout::setAccessibleLabel(w, QString::fromUtf8(row.accessible));
        controls_.add(name, w);
    }
    buildCells();
    buildHoverStrip();
    controls_.setTabChain(kTabOrder);
}

QWidget* PeriodicWindow::create(const ControlRow& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case Kind::Label: {
            QLabel* l = layout::label(parent, QString(), text, QRect(), row.points, row.style & kBold,
                                      (row.style & kCentre) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            l->setWordWrap(row.style & kWrap);
            if (row.style & kWrap) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            layout::setTextColour(l, toQColor(row.colour));
            return l;
        }
        case Kind::TextField: {
            auto* e = new QLineEdit(text, parent);
            layout::setFont(e, row.points);
            return e;
        }
        case Kind::PushButton: {
            auto* b = new QPushButton(text, parent);
            layout::setFont(b, row.points);
            b->setAutoDefault(false);
            return b;
        }
        case Kind::List: {
            auto* list = new QListWidget(parent);
            layout::setFont(list, row.points);
            list->setItemDelegate(new StripedDelegate(list));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            showKeyboardFocusRing(list);
            list_ = list;
            return list;
        }
        case Kind::Line:
        case Kind::Rectangle: {
            auto* shape = new ShapeWidget(ShapeWidget::Kind::Rect, parent);
            shape->setFill(toQColor(row.colour));
            return shape;
        }
        case Kind::GroupBox: {
            auto* box = new QGroupBox(text, parent);
            layout::setFont(box, row.points);
            return box;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            layout::setFont(combo, row.points);
            return combo;
        }
    }
    return new QWidget(parent);
}

void PeriodicWindow::buildCells() {
    for (const ElementCell& cell : elementCells()) {
        auto* w = new ElementCellWidget(cell.number, content());
        w->setObjectName(qs(cell.cellName));
        w->setGeometry(cell.box.x, cell.box.y, cell.box.w, cell.box.h);
        w->setAccessibleName(qs(cell.hoverName) + QStringLiteral(" (") + qs(cell.symbol) + QLatin1Char(')'));
        exposeAsButton(w);
        connect(w, &ElementCellWidget::hovered, this, &PeriodicWindow::hovered);
        connect(w, &ElementCellWidget::pressed, this, &PeriodicWindow::pressed);
        controls_.add(w->objectName(), w);
    }
}

void PeriodicWindow::buildHoverStrip() {
    for (const StripLabel& strip : kHoverStrip) {
        QLabel* l = layout::label(content(), qs(strip.name), QStringLiteral("--"),
                                  QRect(strip.box.x, strip.box.y, strip.box.w, strip.box.h), kHoverPoints, false,
                                  Qt::AlignCenter);
        layout::setTextColour(l, toQColor(kHoverText));
        l->setAccessibleDescription(qs(strip.caption));
        controls_.add(l->objectName(), l);
    }
}

void PeriodicWindow::connectControls() {
    connect(controls_.get<QPushButton>(QStringLiteral("PushButton2")), &QPushButton::clicked, this,
            &PeriodicWindow::cleared);
    connect(controls_.get<QLineEdit>(QStringLiteral("molefield")), &QLineEdit::textChanged, this,
            &PeriodicWindow::molesTyped);
    connect(controls_.get<QLineEdit>(QStringLiteral("gramfield2")), &QLineEdit::textChanged, this,
            &PeriodicWindow::gramsTyped);
    // A long typed value is set smaller, and once left shows from its sign
    // and first digit: 1234.5678 typed as grams read "234.5678".
    // So do the worked-out fields, which take typing as well.
    for (const char* name : {kInputFields[0], kInputFields[1], "moleresult", "molefield2"})
        layout::fitTypedField(controls_.get<QLineEdit>(QString::fromLatin1(name)), layout::font(kFieldPoints));
}

void PeriodicWindow::hovered(int number) {
    if (model_.pointAt(number)) showHover();
}

void PeriodicWindow::pressed(int number) {
    // The cells take no focus: a worked-out field the keyboard is in and the
    // press rewrites has its new text selected, so typing replaces it.
    const FieldRewrite rewrite(this);
    if (!model_.press(number)) return;
    showInfo();
    showPanel();
}

void PeriodicWindow::cleared() {
    // Pressed without taking the keyboard (by a screen reader's press), Clear
    // puts "1" or "100" back into the input the keyboard is in: selected, so
    // the number typed next replaces it rather than joining it.
    const FieldRewrite rewrite(this);
    model_.clear();
    showPanel();
    showHover();
}

void PeriodicWindow::molesTyped(const QString& text) {
    model_.editMoles(text.toStdString());
    setField("moleresult", model_.panel().gramsResult);
}

void PeriodicWindow::gramsTyped(const QString& text) {
    model_.editGrams(text.toStdString());
    setField("molefield2", model_.panel().molesResult);
}

void PeriodicWindow::showHover() {
    for (const HoverBinding& b : kHoverLabels) setLabel(b.name, model_.hover().*b.field);
}

void PeriodicWindow::showInfo() {
    for (const InfoBinding& b : kInfoLabels) setLabel(b.name, model_.info().*b.field);
}

void PeriodicWindow::showPanel() {
    const MolarMassPanel& panel = model_.panel();
    setLabel("acctotal", panel.total);
    setField("molefield", panel.moles);
    setField("moleresult", panel.gramsResult);
    setField("gramfield2", panel.grams);
    setField("molefield2", panel.molesResult);
    const int shown = list_->count();
    const int rows = static_cast<int>(panel.rows.size());
    if (rows < shown) list_->clear();
    for (int i = list_->count(); i < rows; ++i) {
        list_->addItem(qs(panel.rows[static_cast<std::size_t>(i)]));
        fitRow(list_->item(i));
    }
    if (rows > shown) list_->scrollToBottom();
}

void PeriodicWindow::setField(const char* name, const std::string& text) {
    auto* e = controls_.get<QLineEdit>(QString::fromLatin1(name));
    const QString t = qs(text);
    if (!e) return;
    if (e->text() != t) {
        const QSignalBlocker block(e);
        e->setText(t);
    }
    // A long value is set smaller, and shown from its sign and first digit
    // where even that cannot hold it: with the caret at its end, the grams in
    // 1e15 mol of hydrogen, 1007940000000000.00, showed only their last digits.
    layout::fitFieldText(e, layout::font(kFieldPoints), layout::kLeastFieldPixels);
}

// A row wider than the list beside its scroll bar is set smaller (never below
// 9 pixels) at the height of the other rows: the style cut "Praseodymium  -
// 140.90765" to "Praseodymium  - 140.90..." once a sixth row brought the
// scroll bar.
void PeriodicWindow::fitRow(QListWidgetItem* item) {
    const int margin = layout::itemTextMargin(list_);
    const int bar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    const int room = list_->contentsRect().width() - bar - 2 * margin;
    const QString text = item->text();
    const QFont full = list_->font();
    const QFont f = layout::shrunkFont(full, kLeastRowPixels, [&](const QFont& candidate) {
        return QFontMetricsF(candidate).horizontalAdvance(text) <= room;
    });
    if (f == full) return;
    const QSize row(QFontMetrics(f).horizontalAdvance(text) + 2 * margin, list_->sizeHintForRow(list_->row(item)));
    item->setFont(f);
    item->setSizeHint(row);
}

void PeriodicWindow::setLabel(const char* name, const std::string& text) {
    if (auto* l = controls_.get<QLabel>(QString::fromLatin1(name))) l->setText(qs(text));
}

}  // namespace orrimax::periodic
