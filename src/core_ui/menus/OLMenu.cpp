/*
 * Builds menus from entries and opens them without blocking. `popUp` and `popUpBelow` refresh the
 * items first, give up when none is visible, then hold the menu and its keep-alive until it has
 * hidden and the event loop runs again. Menus that Qt opens itself are refreshed on `aboutToShow`
 * instead, and a flag keeps the two paths from refreshing twice. A menu must belong to a shared
 * pointer, since opening calls `shared_from_this`.
 */
#include "core_ui/menus/OLMenu.h"

#include "core_ui/theme/Roles.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>

namespace ol {

namespace {

/// Holds an open menu and its controller. QMenu hides before it triggers, and an action may run a modal
/// loop: a deferred deletion waits for both.
class OpenMenuHold : public QObject {
public:
    // The base is initialised first, so `menu.get()` is read before the move empties `menu`. The
    // hold is a child of the very menu it keeps alive, a cycle that ends when the menu hides.
    OpenMenuHold(std::shared_ptr<OLMenu> menu, std::shared_ptr<void> keepAlive)
        : QObject(menu.get())
        , m_menu(std::move(menu))
        , m_keepAlive(std::move(keepAlive))
    {
        connect(m_menu.get(), &QMenu::aboutToHide, this, &QObject::deleteLater);
    }

private:
    std::shared_ptr<OLMenu> m_menu;
    std::shared_ptr<void> m_keepAlive;
};

} // namespace

std::shared_ptr<OLMenu> makeMenu(Object* owner, MenuEntries entries)
{
    // The last release hides and empties the menu at once, so that items and hook let go of what
    // they captured. The object itself waits for the event loop, as it may still be on the call
    // stack.
    std::shared_ptr<OLMenu> menu(new OLMenu(owner), [](OLMenu* released) {
        released->hide();
        released->setNeedsUpdate({});
        released->setItems({});
        released->deleteLater();
    });
    menu->setItems(std::move(entries));
    return menu;
}

OLMenu::OLMenu(Object* owner)
    : m_owner(owner)
{
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, [this] {
        // The flag is set only while `open` shows the menu, which it has just refreshed.
        if (!m_isUpToDate)
            updateItems();
        // Qt opens submenus and the menu bar's menus itself, and cannot be told not to.
        if (!hasVisibleItems())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!hasVisibleItems())
                        hide();
                },
                Qt::QueuedConnection);
    });
    if (owner)
        connect(owner, &QObject::destroyed, this, &QWidget::hide);
}

void OLMenu::setNeedsUpdate(std::function<void(OLMenu&)> hook)
{
    m_needsUpdate = std::move(hook);
}

QList<OLMenuItem*> OLMenu::items() const
{
    QList<OLMenuItem*> items;
    for (QAction* action : actions()) {
        if (auto* item = qobject_cast<OLMenuItem*>(action))
            items.append(item);
    }
    return items;
}

OLMenuItem* OLMenu::itemWithTag(int tag) const
{
    const auto all = items();
    const auto found = std::ranges::find(all, tag, &OLMenuItem::tag);
    return found == all.end() ? nullptr : *found;
}

void OLMenu::setItems(MenuEntries entries)
{
    for (OLMenuItem* item : items())
        removeItem(item);
    for (MenuEntry& entry : entries)
        addItem(std::move(entry));
}

OLMenuItem* OLMenu::addItem(MenuEntry entry)
{
    return insertItem(actions().size(), std::move(entry));
}

OLMenuItem* OLMenu::insertItem(qsizetype index, MenuEntry entry)
{
    auto* item = new OLMenuItem(m_owner, std::move(entry), this);
    // `value` gives null for an index past the end, and `insertAction` then appends.
    insertAction(actions().value(index), item);
    return item;
}

OLMenuItem* OLMenu::insertItemAfterTag(int tag, MenuEntry entry)
{
    OLMenuItem* before = itemWithTag(tag);
    return before ? insertItem(actions().indexOf(before) + 1, std::move(entry)) : nullptr;
}

void OLMenu::removeItem(OLMenuItem* item)
{
    if (!actions().contains(item))
        return;
    removeAction(item);
    item->detach();
    item->deleteLater();
}

void OLMenu::updateItems()
{
    // The hook may let go of the last reference to this menu; the hold keeps it whole until the
    // items are read.
    const auto held = weak_from_this().lock();
    if (const auto hook = m_needsUpdate)
        m_owner.call([&] { hook(*this); });
    for (OLMenuItem* item : items())
        item->follow();
}

bool OLMenu::hasVisibleItems() const
{
    return std::ranges::any_of(actions(),
                               [](const QAction* action) { return action->isVisible() && !action->isSeparator(); });
}

bool OLMenu::popUp(const QPoint& globalPosition, std::shared_ptr<void> keepAlive)
{
    return open([&] { return globalPosition; }, std::move(keepAlive));
}

bool OLMenu::popUpBelow(const QWidget* anchor, std::shared_ptr<void> keepAlive)
{
    const QRect box(anchor->mapToGlobal(QPoint()), anchor->size());
    const QWidget* window = anchor->window();
    const QRect windowBox(window->mapToGlobal(QPoint()), window->size());
    const QRect screen = anchor->screen()->availableGeometry();
    // Called by `open` after the refresh, so that the size is that of the items about to be shown.
    const auto position = [&] {
        const QSize size = sizeHint();
        // The menu hangs from the control's leading edge, or from its trailing edge where it would otherwise pass
        // the window's trailing side; and it never leaves the screen.
        const int fromLeft = box.left();
        const int fromRight = box.right() + 1 - size.width();
        // `right()` is the last pixel inside, hence the added ones. In a window from 0 to 799, a
        // menu 200 wide under a button at 700 would reach 900; if the button is 80 wide, the menu
        // starts at 780 - 200 = 580 instead.
        int x = anchor->isRightToLeft() ? (fromRight < windowBox.left() ? fromLeft : fromRight)
                                        : (fromLeft + size.width() > windowBox.right() + 1 ? fromRight : fromLeft);
        // The left edge wins when the menu is wider than the screen.
        x = std::max(std::min(x, screen.right() + 1 - size.width()), screen.left());
        const QPoint below(x, box.bottom() + Gap::Tiny);
        const QPoint above(x, box.top() - Gap::Tiny - size.height());
        // Above is chosen only when the menu fits there; otherwise it stays below.
        return below.y() + size.height() > screen.bottom() && above.y() >= screen.top() ? above : below;
    };
    return open(position, std::move(keepAlive));
}

void OLMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    const auto* item = qobject_cast<const OLMenuItem*>(action);
    option->state.setFlag(QStyle::State_NoChange, item && item->state() == MenuItemState::Mixed);
}

bool OLMenu::open(const std::function<QPoint()>& position, std::shared_ptr<void> keepAlive)
{
    const auto self = shared_from_this();
    // Ends an earlier opening first, so that its hide cannot release the hold made below.
    hide();
    updateItems();
    if (!hasVisibleItems())
        return false;

    new OpenMenuHold(self, std::move(keepAlive));
    const QScopedValueRollback upToDate(m_isUpToDate, true);
    popup(position());
    return true;
}

} // namespace ol
