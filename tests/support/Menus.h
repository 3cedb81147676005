#pragma once

#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/toolbar/OLToolbar.h"

#include <QStringList>

/// \file
/// Finding and choosing the items of menus, toolbars and touch bars.
/// A `path` is an item's title, after those of the submenus that lead to it: `{IDS_VIEW, IDS_MONITORS, u"Left"_s}`.

namespace ol::test {

/// The innermost menu that is open, or null.
OLMenu* openMenu();

/// What a person would read on opening the menu, with "-" for each separator that is drawn.
QStringList menuTitles(OLMenu& menu);

/// Brings each menu on the path up to date, as opening it would. Null when the item is missing or hidden.
OLMenuItem* findMenuItem(OLMenu& menu, const QStringList& path);

/// Opens the menu unless it is open, and chooses the item as the keyboard does.
/// The test fails if the item is missing, hidden or disabled.
void chooseMenuItem(OLMenu& menu, const QStringList& path);
void chooseOpenMenuItem(const QStringList& path);
void chooseMainMenuItem(const QStringList& path);

/// Clicks the button and gives the menu that opened, or null.
OLMenu* dropMenu(OLPullDownButton* button);

/// Sends what a right click at `position` sends, and gives the menu that opened, or null. For a list, pass its
/// viewport.
OLMenu* rightClick(QWidget* widget, const QPoint& position);

/// The toolbar or touch bar inside a window, or null.
OLToolbar* toolbarOf(const QWidget* window);
OLToolbar* touchBarOf(const QWidget* window);

/// The items that are not hidden, left to right, whether or not they overflow. Flexible spaces are left out.
QStringList toolbarIdentifiers(const OLToolbar* toolbar);

/// An item's button, or one of its segments. Null when it is missing or hidden.
OLPullDownButton* toolbarButton(const OLToolbar* toolbar, const QString& identifier, int segment = 0);

/// Clicks it. The test fails if it is missing, hidden, disabled or in the overflow menu.
void clickToolbarItem(const OLToolbar* toolbar, const QString& identifier, int segment = 0);

} // namespace ol::test
