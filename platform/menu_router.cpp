#include "platform/menu_router.h"

#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QWindow>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

#include "core/app/menu_catalogue.h"
#include "platform/menu_shortcuts.h"

namespace orrimax {
namespace {

// The focused control, or the text field of a focused editable combo box
// (which keeps the focus itself while its field is typed into).
QWidget* focusedText() {
    QWidget* w = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) return combo->lineEdit();
    return w;
}

// What the keyboard's text control is: none, one the user may change, or
// one only read (the update notice's release notes).
enum class TextFocus { None, Editable, ReadOnly };

TextFocus textFocus() {
    QWidget* w = focusedText();
    bool readOnly = false;
    if (auto* line = qobject_cast<QLineEdit*>(w)) readOnly = line->isReadOnly();
    else if (auto* te = qobject_cast<QTextEdit*>(w)) readOnly = te->isReadOnly();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) readOnly = pe->isReadOnly();
    else return TextFocus::None;
    return readOnly ? TextFocus::ReadOnly : TextFocus::Editable;
}

// Whether an editing entry changes the text: all but Copy and Select All.
bool changesText(const QString& name) { return name != "EditCopy" && name != "EditSelectAll"; }

// Applies an edit command to the focused text control, as the standard
// editing entries do. Text only read is copied and selected, never changed:
// the controls' own cut, paste and undo would refuse, but a delete through
// their cursor would not.
void editFocused(const QString& name) {
    const TextFocus focus = textFocus();
    if (focus == TextFocus::None || (focus == TextFocus::ReadOnly && changesText(name))) return;
    QWidget* w = focusedText();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (name == "EditUndo") line->undo();
        else if (name == "EditCut") line->cut();
        else if (name == "EditCopy") line->copy();
        else if (name == "EditPaste") line->paste();
        else if (name == "EditClear") {
            // Without a selection del() would take the character after the caret.
            if (line->hasSelectedText()) line->del();
        }
        else if (name == "EditSelectAll") line->selectAll();
        return;
    }
    auto apply = [&](auto* edit) {
        if (name == "EditUndo") edit->undo();
        else if (name == "EditCut") edit->cut();
        else if (name == "EditCopy") edit->copy();
        else if (name == "EditPaste") edit->paste();
        else if (name == "EditClear") edit->textCursor().removeSelectedText();
        else if (name == "EditSelectAll") edit->selectAll();
    };
    if (auto* te = qobject_cast<QTextEdit*>(w)) apply(te);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) apply(pe);
}

}  // namespace

MenuRouter& MenuRouter::instance() {
    static MenuRouter* router = new MenuRouter();  // lives until the application quits
    return *router;
}

QString MenuRouter::key(const QString& name, int index) {
    return index < 0 ? name : name + QLatin1Char('#') + QString::number(index);
}

MenuRouter::MenuRouter() {
    QSet<QString> keysTaken;
    for (const MenuEntry& m : mainMenuEntries()) {
        const QString name = qs(m.name);
        if (m.kind == MenuKind::Menu || m.kind == MenuKind::Submenu) {
            menuCaptions_.insert(name, qs(m.caption));
            continue;
        }
        Entry e{name, m.index, nullptr, qs(m.caption), m.kind == MenuKind::Item};
        auto* act = new QAction(this);
        act->setObjectName(name);
        act->setProperty("routed", m.kind == MenuKind::Item);
        if (m.kind == MenuKind::Separator) {
            act->setSeparator(true);
        } else if (!m.shortcut.empty()) {
            // Two entries may carry one key ("Cmd+O"): the first one gets the
            // key; the other shows none, since the key never reaches it.
            const QString portable = qs(portableShortcut(m.shortcut));
            if (!keysTaken.contains(portable)) {
                keysTaken.insert(portable);
                act->setShortcut(QKeySequence(portable));
                act->setShortcutContext(Qt::WindowShortcut);
            }
        }
        if (m.kind == MenuKind::Quit) {
            act->setMenuRole(QAction::QuitRole);
            connect(act, &QAction::triggered, qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
        } else if (m.kind == MenuKind::StandardEdit) {
            connect(act, &QAction::triggered, this, [name] { editFocused(name); });
        } else if (m.kind == MenuKind::Item) {
            const int index = m.index;
            connect(act, &QAction::triggered, this, [this, name, index] { dispatch(name, index); });
        }
        byKey_.insert(key(name, m.index), static_cast<int>(entries_.size()));
        if (m.index >= 0 && !byKey_.contains(name)) byKey_.insert(name, static_cast<int>(entries_.size()));
        e.action = act;
        entries_.push_back(e);
        applyCaption(entries_.back());
    }
    giveMenuShortcutsPriority(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { refreshEnabled(); });
    // A window with no focusable control (an about box) changes no focus when it comes to the front.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { refreshEnabled(); });
}

void MenuRouter::applyCaption(Entry& e) {
    // The catalogue writes a separator as "-"; as text it would show as a stray dash.
    if (e.action->isSeparator()) return;
    e.action->setText(e.caption);
}

QWidget* MenuRouter::frontWindow() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    return nullptr;
}

bool MenuRouter::dispatch(const QString& name, int index, QWidget* front) {
    if (!front) front = frontWindow();
    if (auto* h = dynamic_cast<HandlesMenus*>(front))
        if (h->menuHandlers().run(name, index)) return true;
    return app_.run(name, index);
}

bool MenuRouter::isBound(const QString& name, QWidget* front) const {
    if (!front) front = frontWindow();
    if (auto* h = dynamic_cast<HandlesMenus*>(front))
        if (h->menuHandlers().binds(name)) return true;
    return app_.binds(name);
}

QAction* MenuRouter::action(const QString& name, int index) const {
    auto it = byKey_.constFind(key(name, index));
    return it == byKey_.constEnd() ? nullptr : entries_[*it].action;
}

void MenuRouter::fillMenuBar(QMenuBar* bar) {
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& m : mainMenuEntries()) {
        const QString name = qs(m.name);
        if (m.kind == MenuKind::Menu || m.kind == MenuKind::Submenu) {
            QMenu* menu = nullptr;
            if (m.kind == MenuKind::Menu) menu = bar->addMenu(menuCaptions_.value(name));
            else menu = menus.value(qs(m.parent))->addMenu(menuCaptions_.value(name));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            connect(menu, &QMenu::aboutToShow, this, [this] { refreshEnabled(); });
            menus.insert(name, menu);
            // The menus of closed windows are gone: their places are let go
            // here, or a day of opening windows would keep one for every bar.
            auto& held = menus_[name];
            held.removeIf([](const QPointer<QMenu>& m) { return m.isNull(); });
            held.append(menu);
            continue;
        }
        QMenu* parent = menus.value(qs(m.parent));
        if (QAction* a = action(name, m.index)) parent->addAction(a);
    }
    refreshEnabled();
}

void MenuRouter::addShortcutsTo(QWidget* window) const {
    for (const Entry& e : entries_)
        if (!e.action->shortcut().isEmpty()) window->addAction(e.action);
}

void MenuRouter::setCaption(const QString& name, const QString& caption, int index) {
    if (menuCaptions_.contains(name)) {
        menuCaptions_[name] = caption;
        auto& list = menus_[name];
        for (auto& m : list)
            if (m) m->setTitle(caption);
        return;
    }
    auto it = byKey_.constFind(key(name, index));
    if (it == byKey_.constEnd()) return;
    entries_[*it].caption = caption;
    applyCaption(entries_[*it]);
}

QList<QMenu*> MenuRouter::menus(const QString& name) const {
    QList<QMenu*> held;
    for (const QPointer<QMenu>& m : menus_.value(name)) held.append(m.data());
    return held;
}

QString MenuRouter::caption(const QString& name, int index) const {
    if (menuCaptions_.contains(name)) return menuCaptions_.value(name);
    auto it = byKey_.constFind(key(name, index));
    return it == byKey_.constEnd() ? QString() : entries_[*it].caption;
}

void MenuRouter::setChecked(const QString& name, bool checked) {
    if (QAction* a = action(name)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void MenuRouter::refreshEnabled(QWidget* front) {
    if (!front) front = frontWindow();
    const TextFocus text = textFocus();
    for (const MenuEntry& m : mainMenuEntries()) {
        QAction* a = action(qs(m.name), m.index);
        if (!a) continue;
        if (m.kind == MenuKind::Item) a->setEnabled(isBound(qs(m.name), front));
        else if (m.kind == MenuKind::StandardEdit)
            a->setEnabled(text == TextFocus::Editable || (text == TextFocus::ReadOnly && !changesText(qs(m.name))));
    }
}

}  // namespace orrimax
