#pragma once
// Menu shortcuts come before a text field's own key bindings: a key that is
// the shortcut of a menu command the field's window can run goes to that
// command, never to the field. Ctrl+U opens the unit converter instead of
// erasing the line, so no shortcut deletes typed values. The field still
// hears the key offered, so it knows that the press went to a menu. In a
// window whose own menus lack one of the application's shortcuts, that key
// does nothing in a field. An editable combo box counts as a field.
class QObject;

namespace orrimax {

// Installs the rule for the whole application; `owner` keeps it.
void giveMenuShortcutsPriority(QObject* owner);

}  // namespace orrimax
