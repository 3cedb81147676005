#pragma once

#include "core_ui/menus/ItemOwner.h"
#include "core_ui/menus/MenuEntry.h"

#include <QWidgetAction>

namespace ol {

enum class MenuItemState { Off, On, Mixed };

/// A live item of an OLMenu. It shows what its entry's readers say: do not use QAction's setters.
class OLMenuItem : public QWidgetAction {
    Q_OBJECT

public:
    QString title() const { return m_shown.title; }
    MenuItemState state() const { return m_shown.state; }
    int tag() const { return m_entry.tag; }

    /// Empty when the item represents nothing, or something of another type.
    template <class T>
    std::optional<T> representedObject() const
    {
        const T* object = std::any_cast<T>(&m_entry.representedObject);
        return object ? std::optional<T>(*object) : std::nullopt;
    }

    std::shared_ptr<OLMenu> submenu() const { return m_entry.submenu; }
    /// Null takes the submenu away.
    void setSubmenu(std::shared_ptr<OLMenu> submenu);

private:
    friend class OLMenu;

    struct Shown {
        QString title;
        QIcon icon;
        QString toolTip;
        MenuItemState state = MenuItemState::Off;
        bool enabled = false;
        bool hidden = false;
    };

    OLMenuItem(ItemOwner owner, MenuEntry entry, OLMenu* menu);

    void follow();
    void detach();
    Shown read() const;
    void show(const Shown& shown);
    void perform();

    ItemOwner m_owner;
    MenuEntry m_entry;
    Shown m_shown;
    Subscription m_subscription;
};

} // namespace ol
