#pragma once

#include "core_ui/menus/ItemAction.h"
#include "foundation/Observable.h"

#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace ol {

class OLMenu;
class OLMenuItem;

using MenuAction = ItemAction<OLMenuItem>;

/// The description of one menu item. A reader is a constant, an Observable or a function; it is
/// followed, and read once more whenever the menu opens. Texts are shown as they are, `&` included.
/// An Observable is kept by reference: if its view model can be replaced, read it in a function.
struct MenuEntry {
    Reader<QString> title;
    Reader<QIcon> icon;
    QKeySequence shortcut;
    int tag = 0;
    std::any representedObject;
    Reader<QString> toolTip;
    /// A click never changes the check mark: the action changes the model, and the mark follows.
    Reader<bool> checked;
    /// Shows a dash, unless the item is checked.
    Reader<bool> mixed;
    Reader<bool> enabled = true;
    Reader<bool> hidden;
    MenuAction action;
    /// Typed text is written before an action runs, unless the action works on the field, as Paste does.
    bool keepsEditing = false;

    /// A submenu is given by its items, by the hook that fills it each time it opens, or by both...
    std::vector<MenuEntry> items;
    std::function<void(OLMenu&)> needsUpdate;
    /// ...or it is a menu that exists already, with an owner of its own.
    std::shared_ptr<OLMenu> submenu;

    /// Shown in place of the title. The item takes it over.
    QWidget* view = nullptr;
    bool isSeparator = false;
};

using MenuEntries = std::vector<MenuEntry>;

/// A separator at either end of a menu, or next to another one, is not drawn.
MenuEntry menuSeparator(Reader<bool> hidden = false);

} // namespace ol
