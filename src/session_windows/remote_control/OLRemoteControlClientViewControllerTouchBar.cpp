#include "session_windows/remote_control/OLRemoteControlClientViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "foundation/CommonTexts.h"
#include "session_windows/remote_control/OLRemoteControlTouchBarProperties.h"
#include "session_windows/remote_control/toolbar/SessionToolbarTexts.h"

namespace ol {

OLTouchBar OLRemoteControlClientViewController::makeTouchBar()
{
    using namespace L10nGlobal;
    using Self = OLRemoteControlClientViewController;
    using Flags = OLRemoteControlTouchBarVisibility;
    using Use = OLRemoteControlTouchBarAction;

    if (!composition())
        return {};

    const QString group = u"com.orvalink.remoteControlClientView"_s;
    const auto& viewModel = m_session.touchBarViewModel;
    // A host that gives back no flags of its own gets those of the composition.
    const std::shared_ptr<Flags> flags = viewModel && viewModel->visibility
                                             ? viewModel->visibility
                                             : std::make_shared<OLRemoteControlTouchBarProperties>(composition());

    const auto button = [&](const QString& suffix, const QString& title, const QString& image,
                            bool (Flags::*enabled)() const, void (Self::*command)(), Use use) {
        return OLTouchBarItem{.identifier = group + suffix,
                              .title = title,
                              .image = icon(image),
                              .enabled = std::bind_front(enabled, flags),
                              .action = [this, command, use] {
                                  std::invoke(command, this);
                                  if (m_session.touchBarViewModel)
                                      m_session.touchBarViewModel->trackTouchBarAction(use);
                              }};
    };
    OLTouchBarItem dashboard = button(u".dashboard"_s, IDS_CLIENTTOOLBAR_DASHBOARD, u"touchbar_dashboard"_s,
                                      &Flags::dashboardEnabled, &Self::toolbarToggleDashboard, Use::Dashboard);
    dashboard.toggled = std::bind_front(&Flags::dashboardToggled, flags);

    return {
        .owner = this,
        .identifier = group,
        .items =
            {
                button(u".close"_s, IDS_TB_CLOSE_TOOLTIP, u"touchbar_close"_s, &Flags::closeEnabled, &Self::closeView,
                       Use::Close),
                button(u".lock"_s, IDS_TB_ACTIONS_LOCK, u"touchbar_lock"_s, &Flags::lockEnabled,
                       &Self::actionsLockWorkstation, Use::Lock),
                dashboard,
                button(u".fileTransfer"_s, IDS_FTRANS, u"touchbar_filetransfer"_s, &Flags::fileTransferEnabled,
                       &Self::fileTransfer, Use::FileTransfer),
                button(u".ctlrAltDel"_s, IDS_CTRL_ALT_DEL, u"touchbar_ctrl_alt_del"_s, &Flags::ctrlAltDelEnabled,
                       &Self::actionsCAD, Use::CtrlAltDel),
                button(u".chat"_s, IDS_TB_AV_CHAT, u"touchbar_chat"_s, &Flags::chatEnabled, &Self::avChat, Use::Chat),
                button(u".switchMonitor"_s, IDS_TB_MONITOR_TOOLTIP, u"touchbar_switch_monitor"_s,
                       &Flags::switchMonitorEnabled, &Self::viewNeXTMonitor, Use::SwitchMonitor),
                {.identifier = group + u".feedback"_s, .title = IDS_FEEDBACK, .action = &Self::openTouchBarFeedback},
            },
    };
}

void OLRemoteControlClientViewController::openTouchBarFeedback()
{
    openFeedbackWithType(OLFeedbackType::SessionTouchBar);
}

} // namespace ol
