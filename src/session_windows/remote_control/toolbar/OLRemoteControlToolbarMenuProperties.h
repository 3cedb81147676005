#pragma once

#include "view_models/session_windows/remote_control/OLToolbarViewModelComposition.h"

#include <memory>

namespace ol {

/// Which items the remote-control toolbar shows and enables. Each answer can be observed.
class OLRemoteControlToolbarMenuProperties {
public:
    explicit OLRemoteControlToolbarMenuProperties(std::shared_ptr<OLToolbarViewModelComposition> composition)
        : m_models(std::move(composition))
    {
    }

    QString idLabel() const { return m_models->title(); }
    bool autolockIndicatorShown() const
    {
        return m_models->sessionInteractionViewModel->autoLockOnSessionEndState() == OLAutoLockState::On;
    }

    /// Holds for every button but the dashboard's, which has to lead back out of the dashboard.
    bool controlsEnabled() const { return m_models->controlsEnabled(); }
    bool dashboardEnabled() const { return dashboard() && dashboard()->dashboardEnabled(); }
    bool dashboardToggled() const { return dashboard() && dashboard()->dashboardVisible(); }

    bool dashboardHidden() const { return !dashboard() || !dashboard()->dashboardAvailable(); }
    bool monitorsHidden() const { return m_models->remoteMonitorViewModel->numberOfMonitors() < 2; }
    bool winUIEventHidden() const { return !m_models->winUIControlEventsViewModel->winUIControlEventsEnabled(); }
    bool ctrlAltDelHidden() const { return !m_models->sessionInteractionViewModel->ctrlAltDeleteVisible(); }
    bool requestRemoteControlHidden() const { return !m_models->communicationViewModel->askForAccessVisible(); }
    bool commentHidden() const { return !m_models->communicationViewModel->commentAfterSessionVisible(); }
    bool remoteUpdateHidden() const { return !m_models->remoteUpdateViewModel->remoteUpdateAvailable(); }
    bool taskchainsHidden() const { return !m_models->taskchainsViewModel->taskchainsAvailable(); }
    bool scriptsHidden() const { return !m_models->remoteScriptingViewModel->remoteScriptingAvailable(); }
    bool filetransferHidden() const
    {
        const auto& files = *m_models->communicationViewModel;
        return !files.fileTransferEnabled() && !files.fileShareLocalEnabled() && !files.fileShareCloudEnabled();
    }

private:
    const OLDashboardViewModel* dashboard() const { return m_models->dashboardViewModel(); }

    std::shared_ptr<OLToolbarViewModelComposition> m_models;
};

} // namespace ol
