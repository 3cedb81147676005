#pragma once

#include "core_ui/sidebar/OLSidebarItem.h"
#include "core_ui/sidebar/OLSidebarSelectionMediator.h"
#include "core_ui/touch_bar/OLTouchBar.h"

#include <QPointer>

#include <vector>

namespace ol {

class OLTabView;
class SidebarButton;

class OLSidebarViewDelegate {
public:
    virtual ~OLSidebarViewDelegate() = default;

    /// A page was chosen, by the user or by its identifier. Never sent for a page that the sidebar fell back on.
    virtual void saveSelectionWithIdentifier(const QString& identifier) = 0;
    virtual void sidebarViewSelectionDidChange(const std::optional<QString>&) {}
};

/// Lists pages, and shows the selected one in a tab view. Its own view is the list, which has no background.
class OLSidebarViewController final : public OLViewController, public OLSidebarSelectionMediatorDelegate {
public:
    explicit OLSidebarViewController(OLTabView* tabView);
    ~OLSidebarViewController() override;

    void setPlaceholderViewController(std::shared_ptr<OLSidebarItemPlaceholderViewController> placeholder);

    /// Holds the page and loads its view, but does not select it. Ignores null, and an identifier that is listed.
    void addSidebarItem(std::shared_ptr<OLSidebarItem> item);
    /// Releases the page. If it was selected, the sidebar falls back on another.
    void removeSidebarItemWithIdentifier(const QString& identifier);
    /// From top to bottom.
    QStringList itemIdentifiers() const;

    /// With no identifier, or one that is not listed, the selection stays. If there is none yet, the sidebar falls
    /// back on the first ordinary page that can be shown.
    void selectSidebarItemWithIdentifier(const std::optional<QString>& identifier) override;
    /// Can be observed.
    std::optional<QString> selectedIdentifier() const { return m_selectedIdentifier.get(); }

    /// A toggle button for each page that is listed now.
    OLTouchBar makeTouchBar();

    std::weak_ptr<OLSidebarViewDelegate> delegate;

private:
    struct Entry {
        std::shared_ptr<OLSidebarItem> item;
        QPointer<SidebarButton> button;
        Subscription following;
    };

    QWidget* loadView() override;

    std::shared_ptr<OLSidebarItem> itemWithIdentifier(const std::optional<QString>& identifier) const;
    std::shared_ptr<OLSidebarItem> fallbackItem() const;
    void userDidChoose(const QString& identifier);
    void select(const std::shared_ptr<OLSidebarItem>& item);
    void showSelectedItem();

    const QPointer<OLTabView> m_tabView;
    std::shared_ptr<OLSidebarItemPlaceholderViewController> m_placeholder;
    std::vector<Entry> m_entries;
    Observable<std::optional<QString>> m_selectedIdentifier;
    std::weak_ptr<OLSidebarItem> m_shownItem;
};

} // namespace ol
