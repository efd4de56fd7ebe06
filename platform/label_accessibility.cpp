/*
 * Supplies the accessible object of a QLabel through a factory registered with QAccessible. For
 * other objects the factory answers null, which lets Qt go on to its other factories. A name is
 * worked out from the label at each request, and what text() returns has passed through
 * withoutControlCharacters.
 */
#include "platform/label_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocument>

namespace orrimax {
namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    // The role is settled once, here: a label given its pixmap later stays StaticText.
    explicit LabelAccessible(QLabel* label)
        : QAccessibleWidget(label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return withoutControlCharacters(QAccessibleWidget::text(t));
        const auto* label = static_cast<const QLabel*>(widget());
        if (!label->accessibleName().isEmpty()) return withoutControlCharacters(label->accessibleName());
        QString shown = label->text();
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        if (label->buddy()) shown.remove(QLatin1Char('&'));  // the mark of the access key, not a letter
        return withoutControlCharacters(shown);
    }
};

QAccessibleInterface* labelInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace

QString withoutControlCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool gap = false;
    for (QChar ch : text) {
        if (ch.category() == QChar::Other_Control) {
            gap = true;
            continue;
        }
        // The blank is written only when a later character arrives, so runs at either end vanish,
        // and none is added beside white space: both "a\r\nb" and "a \nb" give "a b".
        if (gap && !out.isEmpty() && !out.back().isSpace() && !ch.isSpace()) out += QLatin1Char(' ');
        gap = false;
        out += ch;
    }
    return out;
}

void cleanLabelNames() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(labelInterface);
}

}  // namespace orrimax
