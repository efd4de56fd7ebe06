#pragma once
// Menu commands routed by item name: the front window's handlers first, then
// the application object's. The main menu bar is built from the one catalogue
// and shares its actions across every window that carries it, so captions,
// check marks and enabling agree everywhere.
#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include "platform/menu_handlers.h"

class QMenuBar;
class QWidget;

namespace orrimax {

class MenuRouter : public QObject {
    Q_OBJECT
public:
    static MenuRouter& instance();

    // Handlers of the application object, asked after the front window's.
    MenuHandlers& appHandlers() { return app_; }

    // Runs the command: `front`'s handlers first (the active window when null),
    // then the application object's. Returns whether anyone handled it.
    bool dispatch(const QString& name, int index = -1, QWidget* front = nullptr);

    // True while a handler for `name` is bound in `front` (the active window
    // when null) or in the application object.
    bool isBound(const QString& name, QWidget* front = nullptr) const;

    // The shared action of an entry; nullptr for a name the bar does not hold.
    QAction* action(const QString& name, int index = -1) const;

    // Fills `bar` with the main menus, sharing this router's actions.
    void fillMenuBar(QMenuBar* bar);

    // Gives `window`, a window or dialog without the main bar (a tool window
    // whose bar was dropped, a small window built apart from the tool
    // windows), the main bar's shortcuts, so that they still reach it.
    void addShortcutsTo(QWidget* window) const;

    // Caption of an entry or menu title on every bar ("&" marks the access key).
    void setCaption(const QString& name, const QString& caption, int index = -1);
    QString caption(const QString& name, int index = -1) const;
    // The menus of a title (its item name) that the router keeps to caption:
    // one on every bar still open.
    QList<QMenu*> menus(const QString& name) const;
    void setChecked(const QString& name, bool checked);

    // Re-reads which entries are enabled for the current front window.
    void refreshEnabled(QWidget* front = nullptr);

    // The window whose handlers are asked first.
    static QWidget* frontWindow();

private:
    MenuRouter();
    struct Entry {
        QString name;
        int index;
        QAction* action;
        QString caption;
        bool routed;  // an item routed by name (not a title, separator, quit or edit entry)
    };
    static QString key(const QString& name, int index);
    void applyCaption(Entry& e);

    MenuHandlers app_;
    QList<Entry> entries_;
    QHash<QString, int> byKey_;
    QHash<QString, QList<QPointer<QMenu>>> menus_;  // title name -> its menus on every bar
    QHash<QString, QString> menuCaptions_;
};

}  // namespace orrimax
