/*
 * Turns the rows that describe a window into Qt widgets and switches them page by page. For each
 * row, create makes and styles a widget by its kind (a Custom row brings its own), and add names
 * it, places it and records it in placed_. Once the rows are in, pressDefaultOnReturn connects the
 * text fields to the button whose name add kept. Later showPage works from the same records, so a
 * widget missing from placed_ would not follow its panel.
 */
#include "platform/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextStream>

#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "platform/picture_canvas.h"
#include "platform/press_accessibility.h"

namespace orrimax {

namespace {

// A null text gives an empty string, so rows without a caption need no check of their own.
QString text(const FormRow& row) { return QString::fromUtf8(row.text ? row.text : ""); }

QSlider* slider(const FormRow& row, QWidget* parent) {
    auto* s = new QSlider(row.kind == FormKind::VerticalSlider ? Qt::Vertical : Qt::Horizontal, parent);
    int min = 0, max = 0, value = 0, page = 1;
    // The row's text holds the slider's range, start and page step: "min max value page".
    QString settings = text(row);
    QTextStream(&settings) >> min >> max >> value >> page;
    // The range goes first because setValue clips to the current range, 0 to 99 in a new slider:
    // with "0 200 150 10", a value set earlier would end at 99.
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(page);
    s->setTracking(true);  // every change while the thumb is dragged
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

}  // namespace

QWidget* Form::create(const FormRow& row, QWidget* content) {
    const double pts = row.points;
    switch (row.kind) {
        case FormKind::Label: {
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
            if (row.style & kCentre) align = Qt::AlignHCenter | Qt::AlignVCenter;
            if (row.style & kRight) align = Qt::AlignRight | Qt::AlignVCenter;
            // Only the vertical part changes: kCentre with kWrap ends as AlignHCenter | AlignTop.
            // Where a row has both kCentre and kRight, the later test wins and the text goes
            // right.
            if (row.style & kWrap) align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            QLabel* l = layout::label(content, QString(), text(row), QRect(), pts > 0 ? pts : 13, row.style & kBold, align);
            l->setWordWrap(row.style & kWrap);
            layout::setTextColour(l, toQColor(row.colour));
            if (row.style & kLink) {
                l->setCursor(Qt::PointingHandCursor);
                l->setAccessibleName(l->text().trimmed());
                exposeAsButton(l);
            }
            return l;
        }
        case FormKind::TextField: {
            auto* e = new QLineEdit(text(row), content);
            layout::setFont(e, pts);
            // Black, the value of a row that names no colour, leaves the palette alone; another
            // colour becomes the field's background, not its text colour.
            if (!(row.colour == Rgb{0, 0, 0})) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Base, toQColor(row.colour));
                pal.setColor(QPalette::Text, Qt::black);
                e->setPalette(pal);
            }
            e->setEnabled(!(row.style & kDisabled));
            return e;
        }
        case FormKind::PushButton: {
            auto* b = new QPushButton(text(row), content);
            layout::setFont(b, pts);
            b->setAutoDefault(false);
            b->setDefault(row.style & kDefault);
            return b;
        }
        case FormKind::PopupMenu:
        case FormKind::ComboBox: {
            auto* c = new QComboBox(content);
            if (row.kind == FormKind::ComboBox) {
                // Must precede setCompleter, which needs the line edit this creates. Typed text is
                // neither added to the list nor completed.
                c->setEditable(true);
                c->setInsertPolicy(QComboBox::NoInsert);
                c->setCompleter(nullptr);
            }
            if (pts > 0) layout::setFont(c, pts);
            return c;
        }
        case FormKind::GroupBox: {
            auto* g = new QGroupBox(text(row), content);
            if (pts > 0) layout::setFont(g, pts);
            return g;
        }
        case FormKind::Rectangle:
        case FormKind::RoundRectangle:
        case FormKind::Oval:
        case FormKind::Line: {
            const auto kind = row.kind == FormKind::Oval         ? ShapeWidget::Kind::Oval
                              : row.kind == FormKind::RoundRectangle ? ShapeWidget::Kind::RoundRect
                                                                     : ShapeWidget::Kind::Rect;
            auto* s = new ShapeWidget(kind, content);
            s->setFill(toQColor(row.colour));
            if (row.kind == FormKind::Rectangle || row.kind == FormKind::RoundRectangle || row.kind == FormKind::Oval)
                s->setBorder((row.style & kNoBorder) ? QColor() : toQColor(row.border));
            if (row.kind == FormKind::RoundRectangle) s->setCornerRadius(8);
            return s;
        }
        case FormKind::Slider:
        case FormKind::VerticalSlider: return slider(row, content);
        case FormKind::CheckBox: {
            auto* c = new QCheckBox(text(row), content);
            layout::setFont(c, pts);
            c->setChecked(row.style & kChecked);
            return c;
        }
        case FormKind::Picture: {
            auto* p = new PictureCanvas(content);
            p->setPicture(text(row));
            return p;
        }
        // build calls its own maker for these rows, so create has only a bare widget to offer.
        case FormKind::Custom: break;
    }
    return new QWidget(content);
}

void Form::add(const FormRow& row, QWidget* w, QWidget* content) {
    const QString name = QString::fromLatin1(row.name);
    w->setParent(content);
    w->setObjectName(name);
    QRect box(row.x, row.y, row.w, row.h);
    // A row 60 wide whose text needs 84 becomes 84 wide; one that needs 40 stays at 60. The hint
    // depends on the font, which create has already set.
    if (auto* l = qobject_cast<QLabel*>(w); l && !(row.style & (kWrap | kCentre | kRight | kFixedWidth))) {
        // One-line labels grow to the right to fit their text.
        box.setWidth(std::max(row.w, l->sizeHint().width()));
    }
    w->setGeometry(box);
    if (row.tip) w->setToolTip(QString::fromUtf8(row.tip));
    // If several rows carry kDefault, the last one counts.
    if (row.style & kDefault) defaultButton_ = name;
    const bool hidden = row.style & kHidden;
    placed_.append({w, row.panel, row.page, hidden});
    controls_.add(name, w);
    // A panel shows page 0 until showPage is called for it, so a row on page 1 starts hidden.
    w->setVisible(!hidden && (row.panel < 0 || row.page == page(row.panel)));
}

// Runs once per form: a second run would connect the same fields again, and one Return would click
// twice.
void Form::pressDefaultOnReturn() {
    auto* button = controls_.find<QPushButton>(defaultButton_);
    if (!button) return;
    for (const Placed& placed : std::as_const(placed_)) {
        QWidget* w = placed.widget;
        if (auto* e = qobject_cast<QLineEdit*>(w)) QObject::connect(e, &QLineEdit::returnPressed, button, &QPushButton::click);
        // A pop-up menu has no line edit and is passed over.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            QObject::connect(c->lineEdit(), &QLineEdit::returnPressed, button, &QPushButton::click);
    }
}

// Rows marked kHidden stay hidden even on the chosen page. A page without rows leaves the panel
// empty.
void Form::showPage(int panel, int page) {
    pages_.insert(panel, page);
    for (const Placed& p : placed_)
        if (p.panel == panel) p.widget->setVisible(!p.hidden && p.page == page);
}

}  // namespace orrimax
