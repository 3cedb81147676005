#pragma once

#include "view_models/session_windows/remote_control/OLRemoteControlTouchBarViewModel.h"
#include "view_models/session_windows/remote_control/OLToolbarViewModelComposition.h"

#include <memory>

namespace ol {

class OLRemoteControlTouchBarProperties final : public OLRemoteControlTouchBarVisibility {
public:
    explicit OLRemoteControlTouchBarProperties(std::shared_ptr<OLToolbarViewModelComposition> composition)
        : m_models(std::move(composition))
    {
    }

    bool closeEnabled() const override { return m_models->controlsEnabled(); }
    bool lockEnabled() const override { return allows(m_models->sessionInteractionViewModel->lockComputerEnabled); }
    bool fileTransferEnabled() const override { return allows(m_models->communicationViewModel->fileTransferEnabled); }
    bool ctrlAltDelEnabled() const override { return allows(m_models->remoteInteractionViewModel->ctrlAltDelEnabled); }
    bool chatEnabled() const override { return allows(m_models->communicationViewModel->widgetChatEnabled); }
    bool switchMonitorEnabled() const override
    {
        return allows(m_models->remoteMonitorViewModel->selectMonitorEnabled);
    }
    bool dashboardEnabled() const override { return dashboard() && dashboard()->dashboardEnabled(); }
    bool dashboardToggled() const override { return dashboard() && dashboard()->dashboardVisible(); }

private:
    bool allows(const Observable<bool>& flag) const { return flag() && m_models->controlsEnabled(); }
    const OLDashboardViewModel* dashboard() const { return m_models->dashboardViewModel(); }

    std::shared_ptr<OLToolbarViewModelComposition> m_models;
};

} // namespace ol
