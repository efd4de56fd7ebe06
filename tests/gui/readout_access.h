#pragma once
// What a screen reader hears of a window's labels: every visible label that
// shows a text exposes that text as its accessible name (a role word, where a
// label has one, belongs in its accessible description), so a read-out such
// as "= 3.00 m" is read out, not replaced by a name of what it is.
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace orrimax::testing {

// The labels of `window` whose accessible name is not the text they show, as
// "objectName: shown / heard"; empty when every label reads its text.
inline QStringList silentReadouts(QWidget* window) {
    QStringList out;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString shown = label->text().trimmed();
        if (!label->isVisibleTo(window) || shown.isEmpty()) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        const QString heard = a ? a->text(QAccessible::Name).trimmed() : QString();
        if (heard != shown) out << label->objectName() + ": " + shown + " / " + heard;
    }
    return out;
}

// The parts of `window` whose accessible name or description holds a
// control character (a line break, a carriage return), as "objectName: text";
// empty when none does. Read: the window and every widget in it, and the
// parts a widget draws without widgets of their own (list rows, table cells,
// menu items).
inline QStringList namesWithControlCharacters(QWidget* window) {
    QStringList out;
    const auto check = [&out](QAccessibleInterface* a, int depth, const auto& self) -> void {
        if (!a || depth > 12) return;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = a->text(kind);
            for (QChar ch : text)
                if (ch.category() == QChar::Other_Control) {
                    out << (a->object() ? a->object()->objectName() : QString()) + ": " +
                               QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
                    break;
                }
        }
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* part = a->child(i);
            if (part && !qobject_cast<QWidget*>(part->object())) self(part, depth + 1, self);  // widgets come in their own turn
        }
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) check(QAccessible::queryAccessibleInterface(w), 0, check);
    return out;
}

}  // namespace orrimax::testing
