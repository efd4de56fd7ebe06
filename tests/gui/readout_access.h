#pragma once
// What a screen reader hears of a window's labels: every visible label that
// shows a text exposes that text as its accessible name (a role word, where a
// label has one, belongs in its accessible description), so a read-out such
// as "= 3.00 m" is read out, not replaced by a name of what it is.
#include <QAccessible>
#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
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

// `text` with its line breaks, returns and tabs written out (as \n) where it
// holds a control character; a null string where it holds none.
inline QString controlCharactersWrittenOut(QString text) {
    if (std::none_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.category() == QChar::Other_Control; }))
        return {};
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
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
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
            if (const QString shown = controlCharactersWrittenOut(a->text(kind)); !shown.isNull())
                out << (a->object() ? a->object()->objectName() : QString()) + ": " + shown;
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

// What a label shows, as one would read it off the screen: the plain text of
// its rich text, its access key's mark dropped, its lines run together.
inline QString shownText(const QLabel* label) {
    QString shown = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    if (label->buddy()) shown.remove(QLatin1Char('&'));
    return shown.simplified();
}

// The faults a screen-reader user meets in `window`, found by walking its
// tree of accessible interfaces from the window down, the widgets and the
// parts they draw (list rows, table cells, menu items) alike, as
// "path [role]: fault":
// - a name or description holding a control character;
// - a part the user works (a button, check or radio box, field, spin box,
//   pop-up, slider, list, table, page tab, menu item, a cell or row the user
//   can select) with no name;
// - a visible label whose name is not the text it shows.
// Parts not shown are not read: hidden ones, and working fields placed
// outside the window. The items of the window's menus are read as well.
inline QStringList accessibilityFaults(QWidget* window) {
    using A = QAccessible;
    static const QSet<A::Role> worked = {
        A::PushButton, A::CheckBox, A::RadioButton, A::ButtonDropDown, A::ButtonMenu, A::ComboBox, A::SpinBox,
        A::Slider,     A::Dial,     A::EditableText, A::List,           A::Table,      A::Tree,     A::PageTab,
        A::MenuItem,   A::Link,
    };
    // The rows and cells of a list or table that the user can select (a
    // blank separator row that cannot be chosen is no part of the user's).
    static const QSet<A::Role> items = {A::Cell, A::ListItem, A::TreeItem};
    QStringList out;
    QSet<A::Id> seen;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    const QRect area = top ? top->rect() : QRect();
    const auto walk = [&](QAccessibleInterface* a, const QString& parentPath, int index, int depth,
                          const auto& self) -> void {
        if (!a || !a->isValid() || depth > 30) return;
        const A::Id id = QAccessible::uniqueId(a);
        if (seen.contains(id)) return;
        seen.insert(id);
        QObject* object = a->object();
        auto* action = qobject_cast<QAction*>(object);  // an item of a closed menu reads as not shown
        if (a->state().invisible && !(action && action->isVisible())) return;
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget != window && !area.intersects(a->rect())) return;  // kept outside the window
        QString step = object && !object->objectName().isEmpty() ? object->objectName()
                       : object ? QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('#') +
                                      QString::number(index)
                                : QStringLiteral("#%1").arg(index);
        const QString path = (parentPath.isEmpty() ? QString() : parentPath + QLatin1Char('/')) + step;
        const QString where = QStringLiteral("%1 [role %2]").arg(path).arg(int(a->role()), 0, 16);
        for (A::Text kind : {A::Name, A::Description})
            if (const QString shown = controlCharactersWrittenOut(a->text(kind)); !shown.isNull())
                out << where + QStringLiteral(": control character in '") + shown + QLatin1Char('\'');
        const QString name = a->text(A::Name).simplified();
        const bool chosen = items.contains(a->role()) && a->state().selectable;
        if ((worked.contains(a->role()) || chosen) && name.isEmpty())
            out << where + QStringLiteral(": no name");
        if (auto* label = qobject_cast<QLabel*>(object)) {
            const QString shown = shownText(label);
            if (!shown.isEmpty() && name != shown)
                out << where + QStringLiteral(": shows '%1' but is heard as '%2'").arg(shown, name);
        }
        const int children = std::min(a->childCount(), 4000);
        for (int i = 0; i < children; ++i) self(a->child(i), path, i, depth + 1, self);
    };
    walk(top, QString(), 0, 0, walk);
    // The items of the window's menus, which are closed while it is walked.
    QList<QMenu*> menus;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->menu()) menus << action->menu();
    for (qsizetype k = 0; k < menus.size(); ++k) {
        QMenu* menu = menus[k];
        for (QAction* action : menu->actions())
            if (action->menu() && !menus.contains(action->menu())) menus << action->menu();
        QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
        const QString path = window->objectName() + QStringLiteral("/menu ") + menu->title();
        for (int i = 0; m && i < m->childCount(); ++i) walk(m->child(i), path, i, 1, walk);
    }
    return out;
}

}  // namespace orrimax::testing
