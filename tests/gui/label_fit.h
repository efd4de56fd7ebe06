#pragma once
// Read-out labels as the user sees them: whether a label's text fits its
// width at the label's own font (a longer one is cut at the label's edge, so
// the box shows other digits than the value's, or loses its sign), and the
// number a read-out shows.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStyle>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/numbers/number_text.h"

namespace orrimax::testing {

// "name: 'text' is N px in a room of M" where `label`'s text is wider than
// its contents, a null string where it fits.
inline QString cutText(const QLabel* label) {
    const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int room = label->contentsRect().width();
    if (wide <= room) return {};
    return QStringLiteral("%1: '%2' is %3 px in a room of %4").arg(label->objectName(), label->text()).arg(wide).arg(room);
}

// "name: 'text' at N px, caret at C" where a field that shows a worked-out
// value is wider than its room yet neither set at `leastPixels` nor shown from
// its start (a caret at its end shows only the last digits), a null string
// where it reads from its sign and first digit.
inline QString fieldShownFromItsEnd(const QLineEdit* field, int leastPixels = 9) {
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const int room = field->width() - 2 * frame - 4;
    const int wide = QFontMetrics(field->font()).horizontalAdvance(field->text());
    if (wide <= room || (field->font().pixelSize() == leastPixels && field->cursorPosition() == 0)) return {};
    return QStringLiteral("%1: '%2' at %3 px, caret at %4")
        .arg(field->objectName(), field->text())
        .arg(field->font().pixelSize())
        .arg(field->cursorPosition());
}

// The number a read-out such as "A: -1.0e+20 m", "x = .5 m", "Eo:510.0 J" or
// "-8.66" shows at its start or after its caption (after the first ':' or
// '='); none where it shows no number.
inline std::optional<double> shownNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("(?:^|[:=])\\s*(-?(?:\\d+\\.?\\d*|\\.\\d+)(?:e[+-]\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return parseNumber(m.captured(1).toStdString());
}

// Whether `shown` reads as `value` to the digits a read-out keeps: its
// decimals (`decimals` of them in fixed form) or as many of its mantissa's
// (relative).
inline bool readsAs(double shown, double value, int decimals) {
    const double step = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(shown - value) <= step * std::fmax(1.0, std::fabs(value)) * (1 + 1e-9);
}

// Where read-out `label` is cut at its edge (cutText) or does not read as
// `value` to its digits (readsAs), what it shows; a null string where it is
// whole and reads as `value`.
inline QString readoutMismatch(const QLabel* label, double value, int decimals) {
    if (QString cut = cutText(label); !cut.isNull()) return cut;
    const std::optional<double> n = shownNumber(label->text());
    if (n && readsAs(*n, value, decimals)) return {};
    return QStringLiteral("%1: '%2' does not read as %3").arg(label->objectName(), label->text()).arg(value, 0, 'g', 17);
}

// A read-out label beside the value it should show.
struct ShownValue {
    const QLabel* label;
    double value;
};

// The first of `shown` that readoutMismatch finds cut or reading as another
// number, a null string where every one reads as its value.
inline QString readoutsMismatch(std::initializer_list<ShownValue> shown, int decimals) {
    for (const ShownValue& s : shown)
        if (QString m = readoutMismatch(s.label, s.value, decimals); !m.isNull()) return m;
    return {};
}

}  // namespace orrimax::testing
