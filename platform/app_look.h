#pragma once
// The application's own look, fixed whatever the desktop's theme: every
// window's colours are chosen by the window itself (light backgrounds, list
// rows in white and RGB(238,243,254), grey field rows), so the texts drawn in
// the palette's colours must come from a light palette too. A dark desktop
// theme would otherwise draw its light text on these light backgrounds.
class QApplication;

namespace orrimax {

// Sets the Fusion style and its complete light palette (windows, fields,
// lists, buttons, menus, tool tips, disabled texts) and the DejaVu Sans font
// on the application, so every window, dialog, menu and pop-up reads and
// fits the same on any desktop.
void applyOwnLook(QApplication* application);

}  // namespace orrimax
