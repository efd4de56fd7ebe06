#pragma once
// The keyboard-shortcut sheet: the picture of the formula window's keyboard
// road with its five numbered steps, and beside it every shortcut of the
// menu bar, listed from the menu catalogue itself.
#include "platform/tool_window.h"

class QTableWidget;

namespace orrimax::help {

inline constexpr int kSheetWidth = 490;
inline constexpr int kSheetListWidth = 330;
inline constexpr int kSheetHeight = 488;

class ShortcutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ShortcutWindow(QWidget* parent = nullptr);

    QTableWidget* shortcutTable() const { return table_; }

private:
    QTableWidget* table_;
};

}  // namespace orrimax::help
