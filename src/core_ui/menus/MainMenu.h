#pragma once

#include "core_ui/menus/MenuEntry.h"

#include <memory>

class QWidget;

/// The application's one main menu. Each of its items has a submenu; every OLMenuBar shows them.
namespace ol::MainMenu {

/// Null while there is none. Reading it is noted by `observe`.
std::shared_ptr<OLMenu> current();
void set(std::shared_ptr<OLMenu> menu);

/// Which of the main menu's submenus is the help menu.
std::shared_ptr<OLMenu> helpMenu();
void setHelpMenu(std::shared_ptr<OLMenu> menu);

/// Lists a window, under its title, until it is removed or destroyed.
void addWindowsItem(QWidget* window);
void removeWindowsItem(QWidget* window);
/// An entry for each listed window that brings it to the front, for the needs-update hook of a Window menu.
MenuEntries windowsItems();

} // namespace ol::MainMenu
