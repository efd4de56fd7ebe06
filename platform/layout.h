#pragma once
// Helpers for the windows' absolute geometry. Sizes are points of each
// window's layout table; fonts are set as pixel sizes of the same number so that
// every layout holds with the fonts of this system.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <span>

namespace orrimax::layout {

// The system font at `points` (as pixels), optionally bold.
QFont font(double points, bool bold = false);
void setFont(QWidget* w, double points, bool bold = false);

// Creates a child control of type W with its object name and geometry.
template <class W>
W* make(QWidget* parent, const QString& objectName, const QRect& geometry) {
    auto* w = new W(parent);
    w->setObjectName(objectName);
    w->setGeometry(geometry);
    return w;
}

// A label with its text, font and alignment; not selectable, black.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
              double points = 13, bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// `f` at the largest pixel size from its own down to `minPixels` at which
// `fits(f)` holds, or at `minPixels` when none does: the one rule by which a
// text is set smaller rather than cut.
template <typename Fits>
QFont shrunkFont(QFont f, double minPixels, Fits fits) {
    while (f.pixelSize() > minPixels && !fits(f)) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Sets `label`'s text at `points`, smaller where this system's font would
// not fit the text into the label's width (never below `minPoints`).
void setFittedText(QLabel* label, const QString& text, double points, double minPoints = 9);

// Sets a read-out `label` as setFittedText does: `fixed` where it fits the
// label's width at `minPoints`, else `compact`, the same read-out with its
// numbers in exponent form. A label cut at its edge would show other digits
// than the value's (a right-aligned "500000000.00 m/s" for 1.5e9 m/s) or
// drop its sign.
void setReadoutText(QLabel* label, const QString& fixed, const QString& compact, double points,
                    double minPoints = 9);

// One line of a column of labels and the text it shows.
struct FittedLine {
    QLabel* label;
    QString text;
};

// Sets a column's texts at one size: `points`, or the largest size below it
// (never below `minPoints`) at which every text fits its label's width, so
// the lines of a column never differ in size.
void setFittedColumn(std::span<const FittedLine> lines, double points, double minPoints = 9);

// One read-out of a column: its text with fixed figures, and the same
// read-out with its figures in exponent form.
struct ReadoutLine {
    QLabel* label;
    QString fixed;
    QString compact;
};

// Sets a column of read-outs as setFittedColumn does, each line `fixed`
// where that fits its label's width at `minPoints`, else `compact` (as
// setReadoutText chooses for one label).
void setReadoutColumn(std::span<const ReadoutLine> lines, double points, double minPoints = 9);

// Shows `field`'s text at `full`'s size, smaller where it is wider than the
// field (never below `minPixels`), and from its sign and first digit where
// even that cannot hold it, unless the field is being typed into (its caret
// stays where the typing is). Left at the caret's place at its end, a long
// value would read without its sign and leading digits.
void fitFieldText(QLineEdit* field, const QFont& full, double minPixels);
// The least a long value in a field is set at, in pixels.
inline constexpr double kLeastFieldPixels = 9;
// The margin an item view's style keeps on either side of a cell's text, in
// pixels (`view` may be null: the application's style).
int itemTextMargin(const QWidget* view);
// The width `field` shows its text in, in pixels, as fitFieldText measures it.
int fieldTextRoom(const QLineEdit* field);
// A field the user types values into, kept by the same rule: its text set
// smaller as it is typed, and shown from its sign and first digit once the
// keyboard leaves the field for another control. A field whose window only
// goes to the back, or that opens a pop-up, keeps its caret and selection.
// A text written with the field's signals blocked is fitted by the writer,
// through refitTypedField.
void fitTypedField(QLineEdit* field, const QFont& full, double minPixels = kLeastFieldPixels);
// The same, the field's own font being its full size.
void fitTypedField(QLineEdit* field, double minPixels = kLeastFieldPixels);
// Fits a field kept by fitTypedField after a write made with its signals
// blocked (a field without the rule is left as it is).
void refitTypedField(QLineEdit* field);
// Writes `text` into `w`, where it is a line edit showing another text:
// with its signals blocked (a window's own write is no edit of the user's),
// then fitted as refitTypedField does.
void setLineText(QWidget* w, const QString& text);

// Sets a word-wrapped `label`'s text at `points`, smaller where the wrapped
// lines would not fit the label's height (never below `minPoints`).
void setWrappedText(QLabel* label, const QString& text, double points, double minPoints = 9);

// The colour of a control's text (labels and text fields alike).
void setTextColour(QWidget* w, const QColor& colour);

// Gives an input control the accessible name of its visible label (an
// editable pop-up's field as well).
void setAccessibleLabel(QWidget* control, const QString& label);
// Makes `label` the buddy of `control` and names the control after it.
void pair(QLabel* label, QWidget* control);

}  // namespace orrimax::layout
