#pragma once
// A window's own menu bar, built from its rows (core/app/menu_catalogue.h) in
// building order: menus, items, separators, and the application's shared Quit
// and editing actions. Every item goes to the window's handlers first, then
// to the application's handlers of the same item name (platform/menu_router.h);
// an item nobody handles is greyed each time its menu opens.
#include <QString>
#include <span>

#include "core/app/menu_catalogue.h"

class QMenuBar;
class QWidget;

namespace orrimax {

QMenuBar* makeWindowMenuBar(QWidget* window, const QString& objectName, std::span<const MenuEntry> entries);

}  // namespace orrimax
