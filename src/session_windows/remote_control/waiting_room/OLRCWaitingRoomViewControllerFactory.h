#pragma once

#include "session_base/client_window/OLClientWindowContent.h"
#include "view_models/session_windows/remote_control/waiting_room/OLRCWaitingRoomViewModel.h"

#include <memory>

namespace ol {

class OLCustomizationProperties;

/// Makes what a remote screen's window shows while its connection is being set up.
class OLRCWaitingRoomViewControllerFactory : public OLClientWindowContentViewControllerFactory {
public:
    /// Either may be null; without a view model the factory yields nothing.
    OLRCWaitingRoomViewControllerFactory(std::shared_ptr<OLRemoteControlSessionWaitingRoomViewModel> viewModel,
                                         std::shared_ptr<OLCustomizationProperties> customizationProperties);

    OLClientWindowContentType contentType() const override { return m_contentType; }
    void setContentType(OLClientWindowContentType type) { m_contentType = type; }
    std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool wantsAutolayout) override;

private:
    const std::shared_ptr<OLRemoteControlSessionWaitingRoomViewModel> m_viewModel;
    const std::shared_ptr<OLCustomizationProperties> m_customizationProperties;
    OLClientWindowContentType m_contentType = OLClientWindowContentType::RemoteControlWaitingRoom;
};

} // namespace ol
