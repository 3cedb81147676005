#pragma once

#include "core_ui/menus/MenuEntry.h"

namespace ol {

/// The tag of the Edit menu. A window that brings a menu of its own puts it after this one.
inline constexpr int editMenuTag = 20;

/// Acts on the focused field, which it follows for as long as `owner` lives.
MenuEntry editMenu(QObject* owner);
MenuEntry windowMenu();

/// `action` asks the host to quit.
MenuEntry quitItem(MenuAction action);
MenuEntry webHelpItem();
MenuEntry websiteItem();

} // namespace ol
