/*
 * Sets texts into controls of fixed geometry, stepping the font down a pixel at a time until they
 * fit. The label setters share shrunkFont and differ in their test: single lines and read-outs are
 * columns of one measured by width, wrapped text is measured by height. For typed fields,
 * fitTypedField hangs a TypedFieldFit on the line edit, which refits at textChanged and when the
 * focus leaves. setLineText blocks that signal and so asks for the refit itself. The remaining
 * helpers set colours and accessible names.
 */
#include "platform/layout.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <vector>

namespace orrimax::layout {

QFont font(double points, bool bold) {
    QFont f = QApplication::font();
    // QFont refuses a pixel size of 0 or less, hence the floor: 12.5 becomes 13, 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(points)));
    f.setBold(bold);
    return f;
}

void setFont(QWidget* w, double points, bool bold) { w->setFont(font(points, bold)); }

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
              double points, bool bold, Qt::Alignment align) {
    auto* l = make<QLabel>(parent, objectName, geometry);
    l->setText(text);
    // Plain format, so a "<" in the text is shown and not taken for markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font(points, bold));
    l->setAlignment(align);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

namespace {

// The label's text at the largest size from `points` down to `minPoints` at
// which `fits` holds for the font and the label's room (or at `minPoints`).
template <typename Fits>
void setShrunkText(QLabel* label, const QString& text, double points, double minPoints, Fits fits) {
    const QRect room = label->contentsRect();
    const QFont f = shrunkFont(font(points, label->font().bold()), minPoints,
                               [&](const QFont& candidate) { return fits(QFontMetrics(candidate), room); });
    if (label->font() != f) label->setFont(f);
    if (label->text() != text) label->setText(text);
}

}  // namespace

void setFittedText(QLabel* label, const QString& text, double points, double minPoints) {
    const FittedLine line{label, text};
    setFittedColumn({&line, 1}, points, minPoints);
}

void setReadoutText(QLabel* label, const QString& fixed, const QString& compact, double points, double minPoints) {
    const ReadoutLine line{label, fixed, compact};
    setReadoutColumn({&line, 1}, points, minPoints);
}

void setReadoutColumn(std::span<const ReadoutLine> lines, double points, double minPoints) {
    std::vector<FittedLine> chosen;
    chosen.reserve(lines.size());
    for (const ReadoutLine& line : lines) {
        // Tested at the smallest size, the best chance the fixed text has. In a label 110 wide, a
        // text 100 wide at minPoints stays fixed and is shrunk as needed, while one 120 wide gives
        // way to compact. Each line chooses for itself, so a column may mix both forms.
        const bool fits = QFontMetrics(font(minPoints, line.label->font().bold())).horizontalAdvance(line.fixed) <=
                          line.label->contentsRect().width();
        chosen.push_back({line.label, fits ? line.fixed : line.compact});
    }
    setFittedColumn(chosen, points, minPoints);
}

void setFittedColumn(std::span<const FittedLine> lines, double points, double minPoints) {
    // front() is read next and needs at least one line.
    if (lines.empty()) return;
    // The first label's weight serves the whole column. With points 13, if one line fits at 13 and
    // another only from 11 down, both are set at 11.
    const QFont f = shrunkFont(font(points, lines.front().label->font().bold()), minPoints, [&](const QFont& candidate) {
        const QFontMetrics m(candidate);
        for (const FittedLine& line : lines)
            if (m.horizontalAdvance(line.text) > line.label->contentsRect().width()) return false;
        return true;
    });
    for (const FittedLine& line : lines) {
        if (line.label->font() != f) line.label->setFont(f);
        if (line.label->text() != line.text) line.label->setText(line.text);
    }
}

int itemTextMargin(const QWidget* view) {
    const QStyle* style = view ? view->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The style decides where the contents lie inside the frame, so it is asked with an option built
// from the field. Contents 100 wide with text margins of 4 and 2 leave 100 - 4 - 2 - 5 = 89.
int fieldTextRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    // The field keeps two pixels of its own on each side, and one for the caret.
    return contents.width() - margins.left() - margins.right() - 5;
}

void fitFieldText(QLineEdit* field, const QFont& full, double minPixels) {
    const int room = fieldTextRoom(field);
    const QString text = field->text();
    const QFont f = shrunkFont(full, minPixels, [&](const QFont& candidate) {
        return QFontMetrics(candidate).horizontalAdvance(text) <= room;
    });
    if (field->font() != f) field->setFont(f);
    if (!field->hasFocus() && QFontMetrics(f).horizontalAdvance(text) > room) field->setCursorPosition(0);
}

namespace {

const QString kTypedFieldFit = QStringLiteral("typedFieldFit");

// Holds a typed field's full size and fits the field's text at each change
// and once the keyboard leaves the field for another control.
class TypedFieldFit : public QObject {
public:
    // The field is the parent and deletes the fitter, so field_ stays valid for the fitter's life.
    TypedFieldFit(QLineEdit* field, const QFont& full, double minPixels)
        : QObject(field), field_(field), full_(full), minPixels_(minPixels) {
        setObjectName(kTypedFieldFit);
    }

    void fit() { fitFieldText(field_, full_, minPixels_); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Qt has already moved the focus when it sends FocusOut, so fitFieldText finds
            // hasFocus() false and may put the caret at the start.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fit();
        }
        return false;
    }

private:
    QLineEdit* field_;
    QFont full_;
    double minPixels_;
};

}  // namespace

// Meant to be called once per field, as each call adds another fitter. Nothing is fitted here: a
// text already in the field waits for its next change, the loss of focus or refitTypedField.
void fitTypedField(QLineEdit* field, const QFont& full, double minPixels) {
    auto* fitter = new TypedFieldFit(field, full, minPixels);
    field->installEventFilter(fitter);
    QObject::connect(field, &QLineEdit::textChanged, fitter, &TypedFieldFit::fit);
}

void fitTypedField(QLineEdit* field, double minPixels) {
    // The field's own font, its size made a pixel size as the kit's fonts are.
    QFont full = field->font();
    // A font sized in points reports a pixelSize() of -1, at which shrunkFont's loop would stop at
    // once and shrink nothing. QFontInfo gives the pixel size really in use.
    full.setPixelSize(QFontInfo(full).pixelSize());
    field->setFont(full);
    fitTypedField(field, full, minPixels);
}

void refitTypedField(QLineEdit* field) {
    // TypedFieldFit declares no Q_OBJECT, so it is found by its object name. The cast holds only
    // while no other direct child of a field bears that name.
    if (auto* fitter = field->findChild<QObject*>(kTypedFieldFit, Qt::FindDirectChildrenOnly))
        static_cast<TypedFieldFit*>(fitter)->fit();
}

void setLineText(QWidget* w, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(w);
    // An equal text is not written again, since setText would move the caret to the end and drop
    // the selection.
    if (e && e->text() != text) {
        const QSignalBlocker block(e);
        e->setText(text);
        refitTypedField(e);
    }
}

void setWrappedText(QLabel* label, const QString& text, double points, double minPoints) {
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    setShrunkText(label, text, points, minPoints, [&](const QFontMetrics& m, const QRect& room) {
        // A smaller size makes lines lower and often fewer: in a room 60 high, four lines of 16
        // fail at 64, and three of 15 pass at 45.
        return m.boundingRect(room, flags, text).height() <= room.height();
    });
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    // Labels draw with WindowText and line edits with Text, so both roles must match before the
    // palette is left as it is.
    if (p.color(QPalette::WindowText) == colour && p.color(QPalette::Text) == colour) return;
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

void setAccessibleLabel(QWidget* control, const QString& label) {
    QString plain = label;
    // Drops the access key's mark, then the outer blanks: "&Speed: " is heard as "Speed:".
    plain.remove(QLatin1Char('&'));
    control->setAccessibleName(plain.trimmed());
    // An editable pop-up's field is focused and heard on its own.
    if (auto* popup = qobject_cast<QComboBox*>(control); popup && popup->lineEdit())
        popup->lineEdit()->setAccessibleName(plain.trimmed());
}

void pair(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    // The name is copied from the label's present text; a later change of that text needs another
    // call.
    setAccessibleLabel(control, label->text());
}

}  // namespace orrimax::layout
