#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarController.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarMenuController.h"
#include "session_windows/remote_control/toolbar/SessionToolbarTexts.h"

namespace ol {
namespace {

using namespace L10nGlobal;
using Flags = OLRemoteControlToolbarMenuProperties;
using Tag = RemoteControlToolbarTag;

constexpr int FirstToOverflow = -1000;
constexpr int LastToOverflow = 1000;

std::vector<OLToolbarItemParameter> toolSegments(const ui::OLRemoteControlToolbarMenu& menus)
{
    const auto segment = [](Tag tag, const QString& label, const QString& image, std::shared_ptr<OLMenu> menu) {
        return OLToolbarItemParameter{.tag = int(tag), .label = label, .image = icon(image), .menu = std::move(menu)};
    };
    return {
        segment(Tag::ActionsMenu, IDS_TB_ACTIONS_TITLE, u"client_toolbar_action_icon"_s, menus.actionsMenu),
        segment(Tag::ViewMenu, IDS_TB_VIEW_TITLE, u"client_toolbar_view"_s, menus.viewMenu),
        segment(Tag::AVMenu, IDS_TB_AV_TITLE, u"client_toolbar_chat"_s, menus.avMenu),
        segment(Tag::ExtrasMenu, IDS_TB_EXTRAS_TITLE, u"client_toolbar_extras"_s, menus.extrasMenu),
    };
}

} // namespace

OLRemoteControlToolbarController::OLRemoteControlToolbarController(
    std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate,
    const std::weak_ptr<RemoteControlMenuTarget>& menuTarget,
    const std::shared_ptr<OLToolbarViewModelComposition>& toolbarViewModelComposition)
    : OLToolbarBaseController(std::move(toolbarDelegate))
    , m_toolbarMenuProperties(toolbarViewModelComposition)
    , m_toolbarMenuController(make<OLRemoteControlToolbarMenuController>(menuTarget, toolbarViewModelComposition))
{
}

std::vector<OLToolbarItemParameter> OLRemoteControlToolbarController::defaultToolbarItemParameters()
{
    const auto flag = [this](auto getter) { return std::bind_front(getter, &m_toolbarMenuProperties); };
    const auto controlsEnabled = flag(&Flags::controlsEnabled);
    const auto locksAtEnd = flag(&Flags::autolockIndicatorShown);
    const ui::OLRemoteControlToolbarMenu menus = m_toolbarMenuController->newMenus();

    return {
        {.identifier = ToolbarItem_Identifier_IDLabel,
         .type = ToolbarItemType::Label,
         .tag = int(Tag::Title),
         .position = 0,
         .label = flag(&Flags::idLabel)},
        {.identifier = ToolbarItem_Identifier_Space1, .type = ToolbarItemType::Spacer, .position = 1, .width = 1},
        {.identifier = ToolbarItem_Identifier_Close,
         .tag = int(Tag::Close),
         .position = 10,
         .label = [locksAtEnd] { return locksAtEnd() ? IDS_TB_CLOSE_AND_LOCK_TOOLTIP() : IDS_TB_CLOSE_TOOLTIP(); },
         .image =
             [locksAtEnd] { return icon(locksAtEnd() ? u"client_toolbar_close_lock"_s : u"client_toolbar_close"_s); },
         .enabled = controlsEnabled,
         .visibilityPriority = FirstToOverflow},

        {.identifier = ToolbarItem_Identifier_CtrlAltDel,
         .tag = int(Tag::CtrlAltDel),
         .position = 100,
         .label = IDS_CTRL_ALT_DEL,
         .image = icon(u"client_toolbar_ctrl_alt_del"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::ctrlAltDelHidden)},
        {.identifier = ToolbarItem_Identifier_Dashboard,
         .tag = int(Tag::Dashboard),
         .position = 110,
         .label = IDS_CLIENTTOOLBAR_DASHBOARD,
         .tooltip = IDS_CLIENTTOOLBAR_DASHBOARD,
         .disabledTooltip = IDS_CLIENTTOOLBAR_DASHBOARD_TOOLTIP_DISABLED,
         .image = icon(u"client_toolbar_dashboard"_s),
         .alternateImage = icon(u"client_toolbar_dashboard_inverted"_s),
         .toggled = flag(&Flags::dashboardToggled),
         .enabled = flag(&Flags::dashboardEnabled),
         .hidden = flag(&Flags::dashboardHidden)},
        {.identifier = ToolbarItem_Identifier_Filetansfer,
         .tag = int(Tag::FileMenu),
         .position = 115,
         .label = IDS_FTRANS,
         .image = icon(u"client_toolbar_filetransfer"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::filetransferHidden),
         .menu = menus.fileMenu},
        {.identifier = ToolbarItem_Identifier_RequestRemoteControl,
         .tag = int(Tag::RequestRemoteControl),
         .position = 120,
         .label = IDS_ASK_RC_ACCESS,
         .image = icon(u"client_toolbar_request_remote_control"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::requestRemoteControlHidden)},
        {.identifier = ToolbarItem_Identifier_Tools,
         .type = ToolbarItemType::Segmented,
         .tag = int(Tag::ActionsMenu),
         .position = 130,
         .enabled = controlsEnabled,
         .visibilityPriority = LastToOverflow,
         .segments = toolSegments(menus)},
        // For developers, who unhide it here.
        {.identifier = ToolbarItem_Identifier_ClientViewDebug,
         .tag = int(Tag::ClientViewDebug),
         .position = 135,
         .label = u"ClientView Debug"_s,
         .image = applicationIcon(),
         .enabled = false,
         .hidden = true},
        {.identifier = ToolbarItem_Identifier_Comment,
         .tag = int(Tag::Comment),
         .position = 140,
         .label = IDS_CONNECTION_COMMENT,
         .image = icon(u"client_toolbar_comment"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::commentHidden),
         .visibilityPriority = FirstToOverflow},

        {.identifier = ToolbarItem_Identifier_Taskchains,
         .tag = int(Tag::TaskchainsMenu),
         .position = 200,
         .label = IDS_CLIENTTOOLBAR_TASKCHAINS,
         .image = icon(u"client_toolbar_taskchains"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::taskchainsHidden),
         .visibilityPriority = FirstToOverflow,
         .menu = menus.taskchainsMenu},
        {.identifier = ToolbarItem_Identifier_Scripts,
         .tag = int(Tag::ScriptsMenu),
         .position = 201,
         .label = IDS_CLIENTTOOLBAR_SCRIPTS,
         .image = icon(u"client_toolbar_scripts"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::scriptsHidden),
         .visibilityPriority = FirstToOverflow,
         .menu = menus.scriptsMenu},
        {.identifier = ToolbarItem_Identifier_Monitor,
         .tag = int(Tag::NextMonitor),
         .position = 210,
         .label = IDS_TB_MONITOR_TOOLTIP,
         .image = icon(u"client_toolbar_switch_monitor"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::monitorsHidden)},
        {.identifier = ToolbarItem_Identifier_WinUIEvent,
         .tag = int(Tag::WinUIEventMenu),
         .position = 220,
         .label = IDS_TB_WINUIEVENTS_TOOLTIP,
         .image = icon(u"client_toolbar_win8"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::winUIEventHidden),
         .visibilityPriority = FirstToOverflow,
         .menu = menus.winUIEventMenu},
        {.identifier = ToolbarItem_Identifier_RemoteUpdate,
         .tag = int(Tag::RemoteUpdate),
         .position = 230,
         .label = IDS_TB_REMOTEUPDATE_TOOLTIP,
         .image = icon(u"client_toolbar_remoteupdate"_s),
         .enabled = controlsEnabled,
         .hidden = flag(&Flags::remoteUpdateHidden)},
    };
}

} // namespace ol
