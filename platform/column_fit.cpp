#include "platform/column_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

#include "platform/layout.h"

namespace orrimax::layout {

namespace {

// Measuring a text exactly is text shaping, and each size tried is a font to
// load of its own: together the costliest step of opening the formula
// window. Two facts keep both rare. A text is never wider than a few per cent
// more than the sum of its characters' advances (kerning mostly pulls pairs
// together), so a text whose sum lies well short of the column's width at a
// size fits there and is not measured. And at these sizes a text's width is
// in proportion to the size, so a size at which a text measured at the
// starting size would be clearly too wide fails without loading its font.
// Only the sizes in between are measured, and only for the texts near the
// width.
constexpr double kNearWidth = 0.12;     // share of the width below which an advance sum fits unmeasured
constexpr double kProportional = 0.06;  // share of the width by which a scaled width must miss to fail unmeasured

struct Text {
    QString text;
    double advanceSum = -1;  // pixels at the starting size; < 0: no sum says anything, always measure
    int atStart = -1;        // measured width at the starting size, once needed
};

// Characters whose advance alone says nothing of the text's width (halves of
// a surrogate pair, marks that combine with their neighbour).
bool summable(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate() || c.isMark(); });
}

std::vector<Text> withAdvanceSums(const QStringList& texts, const QFontMetricsF& metrics) {
    QStringList distinct = texts;
    distinct.removeDuplicates();
    QHash<QChar, qreal> advance;
    std::vector<Text> out;
    out.reserve(static_cast<std::size_t>(distinct.size()));
    for (const QString& text : distinct) {
        Text t{text};
        if (summable(text)) {
            t.advanceSum = 0;
            for (QChar c : text) {
                auto it = advance.constFind(c);
                if (it == advance.constEnd()) it = advance.insert(c, metrics.horizontalAdvance(c));
                t.advanceSum += *it;
            }
        }
        out.push_back(t);
    }
    return out;
}

}  // namespace

double columnPoints(const QStringList& texts, int width, double points, bool bold, double minPoints) {
    const QFont startFont = font(points, bold);
    const QFontMetrics atStart(startFont);
    std::vector<Text> order = withAdvanceSums(texts, QFontMetricsF(startFont));
    for (double size = points; size > minPoints; size -= 1) {
        const double scale = size / points;
        auto isNear = [&](const Text& t) { return t.advanceSum < 0 || t.advanceSum * scale >= width * (1 - kNearWidth); };
        const bool clearlyTooWide = std::any_of(order.begin(), order.end(), [&](Text& t) {
            if (!isNear(t)) return false;
            if (t.atStart < 0) t.atStart = atStart.horizontalAdvance(t.text);
            return t.atStart * scale > width * (1 + kProportional);
        });
        if (clearlyTooWide) continue;
        const QFontMetrics metrics(font(size, bold));
        // A text that did not fit is tried first at the next size down: a size
        // that fails usually fails on the same few widest texts.
        auto tooWide = std::find_if(order.begin(), order.end(), [&](const Text& t) {
            return isNear(t) && metrics.horizontalAdvance(t.text) > width;
        });
        if (tooWide == order.end()) return size;
        std::rotate(order.begin(), tooWide, tooWide + 1);
    }
    return minPoints;
}

}  // namespace orrimax::layout
