#pragma once
// Base of every top-level window: a fixed-geometry content area laid out in
// points from its layout table, the window's own menu commands, and the main menu bar
// unless the window carries a bar of its own. Dialogs, tool palettes and
// windows narrower than the main bar carry no bar at all (it would be
// squeezed into a chevron); the main bar's shortcuts still reach them.
#include <QMainWindow>

#include "platform/menu_handlers.h"

class QMenuBar;
class QScrollArea;

namespace orrimax {

class ToolWindow : public QMainWindow, public HandlesMenus {
    Q_OBJECT
public:
    // `name` is the window's name in the registry and its object name.
    explicit ToolWindow(const QString& name, QWidget* parent = nullptr);

    MenuHandlers& menuHandlers() override { return handlers_; }
    void bindMenu(const QString& item, MenuHandlers::Handler handler) { handlers_.bind(item, std::move(handler)); }

    // The content area: controls are placed on it at absolute positions.
    QWidget* content() const { return content_; }
    // Sets the content area's size; `fixed` forbids resizing. Decides here
    // whether the window keeps the main menu bar (set the window's kind first).
    void setContentSize(int width, int height, bool fixed = true);

    // Gives the window a menu bar of its own instead of the main one.
    void setOwnMenuBar(QMenuBar* bar);

    // Close Window hides this window instead of closing it (the close box still closes).
    void setCloseWindowHides(bool hides) { closeHides_ = hides; }
    // Binds Close Window to close or hide this window (bound by default).
    void bindCloseWindow();

    // Whether the content sits in a scroll area because the screen is too small for it.
    bool scrollsContent() const { return scroller_ != nullptr; }

    // Before the window first shows: where its screen is too small for it,
    // frame included, the content goes into a scroll area and the window
    // takes the room there is, so every control stays reachable. Windows
    // that fit keep their size and no scroll area.
    void setVisible(bool visible) override;

protected:
    // Return or Enter that no control took (a slider, a check box, a pop-up,
    // a list, a button other than the default) presses the window's default
    // button, as in a dialog. A text field's Return stays its own: each
    // window connects it where it computes or moves on.
    void keyPressEvent(QKeyEvent* event) override;

    // For a window's destructor where its fields' editingFinished reaches its
    // model: a field holding the keyboard finishes its editing while the base
    // class tears the children down, after the window's own members are gone,
    // so its text fields are disconnected from the window first.
    void disconnectFields();

private:
    void scrollWhereTheScreenIsTooSmall();
    // The size the window may take on its screen, its frame left out.
    QSize roomOnScreen() const;
    // The window's size to show all of `whole` (the window's size without
    // scroll bars) on `room`, with a scroll bar in each direction that does
    // not fit; bounded to `room` by the caller.
    QSize withScrollBars(QSize whole, QSize room) const;
    void dropMainMenuBarWhereItDoesNotFit(int width);

    MenuHandlers handlers_;
    bool ownMenuBar_ = false;
    QWidget* content_;
    QScrollArea* scroller_ = nullptr;
    bool closeHides_ = false;
};

}  // namespace orrimax
