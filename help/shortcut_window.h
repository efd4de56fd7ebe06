#pragma once
// The keyboard-shortcut sheet: the picture of the formula window's keyboard
// road across the top and, below it, five numbered steps. A small floating
// window that may be resized; its picture and labels keep their places.
#include "platform/tool_window.h"

namespace orrimax::help {

inline constexpr int kSheetWidth = 490;
inline constexpr int kSheetHeight = 488;

class ShortcutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ShortcutWindow(QWidget* parent = nullptr);
};

}  // namespace orrimax::help
