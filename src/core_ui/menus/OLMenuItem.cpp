/*
 * Turns a menu entry into a live action. `follow` subscribes to the entry's readers, `read`
 * gathers their values into one snapshot, and `show` copies that onto the action. A click goes
 * through `perform`, which leaves the snapshot to the readers. Readers and action both run through
 * the item's owner, so both stop once it has gone.
 */
#include "core_ui/menus/OLMenuItem.h"

#include "core_ui/bindings/Editing.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/menus/OLMenu.h"

#include <QFontMetrics>

namespace ol {

namespace {

constexpr int MaxTitleWidth = 520;

QString actionText(QString title, const QFont& font)
{
    // Qt would take what follows a tab for the shortcut.
    title.replace(u'\t', u' ').replace(u'\n', u' ');
    // Laying the title out costs more than the rest of the item, and a short one never needs it.
    const QFontMetrics metrics(font);
    const qint64 widestCharacter = qMax(metrics.maxWidth(), metrics.height());
    // The length times the widest character is an upper bound: at 20 pixels each, 26 characters
    // come to 520 and skip the measuring, while 27 do not.
    if (widestCharacter > 0 && title.size() * widestCharacter <= MaxTitleWidth)
        return escapeMnemonics(title);
    return escapeMnemonics(metrics.elidedText(title, Qt::ElideMiddle, MaxTitleWidth));
}

} // namespace

OLMenuItem::OLMenuItem(ItemOwner owner, MenuEntry entry, OLMenu* menu)
    : QWidgetAction(menu)
    , m_owner(std::move(owner))
    , m_entry(std::move(entry))
{
    setSeparator(m_entry.isSeparator);
    setShortcut(m_entry.shortcut);
    setShortcutVisibleInContextMenu(true);
    setCheckable(m_entry.checked.isSet() || m_entry.mixed.isSet());
    if (m_entry.view)
        setDefaultWidget(m_entry.view);

    // A ready-made submenu wins over items and a hook, which are then ignored.
    if (!m_entry.submenu && (!m_entry.items.empty() || m_entry.needsUpdate)) {
        m_entry.submenu = makeMenu(m_owner.get(), std::move(m_entry.items));
        m_entry.submenu->setNeedsUpdate(std::move(m_entry.needsUpdate));
    }
    setMenu<QMenu*>(m_entry.submenu.get());

    connect(this, &QAction::triggered, this, &OLMenuItem::perform);
    follow();
}

void OLMenuItem::setSubmenu(std::shared_ptr<OLMenu> submenu)
{
    setMenu<QMenu*>(submenu.get());
    // The assignment may release the old submenu, so the action has to be turned away from it
    // first.
    m_entry.submenu = std::move(submenu);
}

void OLMenuItem::follow()
{
    m_subscription.cancel();
    m_subscription = m_owner.follow(
        this, [this] { return read(); }, [this](const Shown& shown) { show(shown); });
}

/// The item is deleted late, but must let go of its models at once.
void OLMenuItem::detach()
{
    m_subscription.cancel();
    m_entry.action = {};
    setSubmenu(nullptr);
}

OLMenuItem::Shown OLMenuItem::read() const
{
    MenuItemState state = MenuItemState::Off;
    if (m_entry.checked())
        state = MenuItemState::On;
    else if (m_entry.mixed())
        state = MenuItemState::Mixed;

    return {.title = m_entry.title(),
            .icon = m_entry.icon(),
            .toolTip = m_entry.toolTip(),
            .state = state,
            .enabled = m_entry.enabled(),
            .hidden = m_entry.hidden()};
}

void OLMenuItem::show(const Shown& shown)
{
    m_shown = shown;
    setText(actionText(shown.title, font()));
    setIcon(shown.icon);
    setToolTip(plainToolTip(shown.toolTip));
    setChecked(shown.state == MenuItemState::On);
    setEnabled(shown.enabled);
    setVisible(!shown.hidden);
}

void OLMenuItem::perform()
{
    // Qt has already flipped the mark of a checkable action; it is put back until the model says
    // otherwise.
    setChecked(m_shown.state == MenuItemState::On);
    // Writing the typed text or running the action may release the menu, which is this item's
    // parent; the hold keeps both until the action returns.
    const auto heldMenu = static_cast<OLMenu*>(parent())->weak_from_this().lock();
    if (!m_entry.keepsEditing)
        commitEditing();
    m_owner.perform(m_entry.action, *this);
}

} // namespace ol
