#pragma once

#include "core_ui/menus/OLMenuItem.h"

#include <QMenu>

namespace ol {

/// Makes a menu whose readers and actions belong to `owner`. The menu does not keep the owner alive,
/// but holds it during each call; once it has gone the items do nothing. So lambdas may capture `this`.
///
///     m_menu = makeMenu(this, {
///         {.title = IDS_CHAT, .hidden = model.chatHidden, .action = &Controller::initiateChat},
///         menuSeparator(),
///         {.title = IDS_MONITORS, .needsUpdate = [this](OLMenu& menu) { menu.setItems(monitors()); }},
///     });
std::shared_ptr<OLMenu> makeMenu(Object* owner, MenuEntries entries = {});

/// A menu. It has no Qt parent: buttons, items and controllers share it, and the last one closes it.
class OLMenu : public QMenu, public std::enable_shared_from_this<OLMenu> {
    Q_OBJECT

public:
    /// Runs each time the menu is about to open, and may change its items.
    void setNeedsUpdate(std::function<void(OLMenu&)> hook);

    QList<OLMenuItem*> items() const;
    /// The first item with the tag, or null. Submenus are not searched.
    OLMenuItem* itemWithTag(int tag) const;

    void setItems(MenuEntries entries);
    OLMenuItem* addItem(MenuEntry entry);
    OLMenuItem* insertItem(qsizetype index, MenuEntry entry);
    /// Inserts nothing, and gives null, when no item has the tag.
    OLMenuItem* insertItemAfterTag(int tag, MenuEntry entry);
    /// Ignores null and items of other menus.
    void removeItem(OLMenuItem* item);

    /// Runs the needs-update hook and reads every item afresh, as opening does.
    void updateItems();
    bool hasVisibleItems() const;

    /// Opens the menu and returns at once; false when all items are hidden, and nothing opened.
    /// The menu and `keepAlive` (its controller, say) are held until the chosen action has returned.
    bool popUp(const QPoint& globalPosition, std::shared_ptr<void> keepAlive = {});
    /// Under the anchor, or above it where the screen ends. It lines up with the anchor's leading edge, or with its
    /// trailing edge where it would otherwise hang past the window.
    bool popUpBelow(const QWidget* anchor, std::shared_ptr<void> keepAlive = {});

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    friend std::shared_ptr<OLMenu> makeMenu(Object*, MenuEntries);

    explicit OLMenu(Object* owner);

    bool open(const std::function<QPoint()>& position, std::shared_ptr<void> keepAlive);

    ItemOwner m_owner;
    std::function<void(OLMenu&)> m_needsUpdate;
    bool m_isUpToDate = false;
};

} // namespace ol
