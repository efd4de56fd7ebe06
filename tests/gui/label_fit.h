#pragma once
// Read-out labels as the user sees them: whether a label's text fits its
// width at the label's own font (a longer one is cut at the label's edge, so
// the box shows other digits than the value's, or loses its sign), and the
// number a read-out shows.
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <cmath>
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

}  // namespace orrimax::testing
