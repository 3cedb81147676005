#pragma once

#include "core_ui/menus/MenuEntry.h"
#include "foundation/Object.h"
#include "session_windows/remote_control/OLRemoteControlClientViewControllerActions.h"
#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarMenuProperties.h"

#include <memory>

namespace ol {

namespace ui {

struct OLRemoteControlToolbarMenu {
    std::shared_ptr<OLMenu> actionsMenu;
    std::shared_ptr<OLMenu> viewMenu;
    std::shared_ptr<OLMenu> avMenu;
    std::shared_ptr<OLMenu> extrasMenu;
    std::shared_ptr<OLMenu> fileMenu;
    std::shared_ptr<OLMenu> winUIEventMenu;
    std::shared_ptr<OLMenu> taskchainsMenu;
    std::shared_ptr<OLMenu> scriptsMenu;
};

} // namespace ui

/// Makes the drop-down menus of the remote-control toolbar. Their items do nothing once it, or the client, has gone.
class OLRemoteControlToolbarMenuController : public Object {
public:
    OLRemoteControlToolbarMenuController(std::weak_ptr<RemoteControlMenuTarget> client,
                                         std::shared_ptr<OLToolbarViewModelComposition> composition);

    ui::OLRemoteControlToolbarMenu newMenus();

private:
    using Client = RemoteControlMenuTarget;

    /// An action that calls the client's `handler`.
    template <typename Actions, typename... Args>
    MenuAction send(void (Actions::*handler)(Args...), std::type_identity_t<Args>... args) const
    {
        return [client = m_client, handler, args...] {
            if (const auto held = client.lock())
                std::invoke(handler, held, args...);
        };
    }

    std::shared_ptr<OLMenu> actionsMenu();
    std::shared_ptr<OLMenu> viewMenu();
    std::shared_ptr<OLMenu> avMenu();
    std::shared_ptr<OLMenu> extrasMenu();
    std::shared_ptr<OLMenu> fileMenu();
    std::shared_ptr<OLMenu> winUIEventMenu();
    std::shared_ptr<OLMenu> taskchainsMenu();
    std::shared_ptr<OLMenu> scriptsMenu();

    MenuEntries qualityItems() const;
    // These are read afresh each time that their menu opens.
    MenuEntries monitorItems() const;
    MenuEntries resolutionItems() const;
    MenuEntries taskchainItems() const;
    MenuEntries scriptItems() const;

    QString showBlackScreenToolTip() const;
    QString showToggleRemoteInputToolTip() const;

    const std::weak_ptr<Client> m_client;
    const std::shared_ptr<OLToolbarViewModelComposition> m_models;
};

} // namespace ol
