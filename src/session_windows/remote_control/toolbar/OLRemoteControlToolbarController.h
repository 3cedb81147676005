#pragma once

#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarMenuProperties.h"
#include "session_windows/remote_control/toolbar/OLToolbarBaseController.h"

namespace ol {

class OLRemoteControlToolbarMenuController;
class RemoteControlMenuTarget;

inline constexpr QLatin1StringView ToolbarItem_Identifier_IDLabel("idlabel");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Space1("space1");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Close("close");
inline constexpr QLatin1StringView ToolbarItem_Identifier_CtrlAltDel("ctrlAltDel");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Dashboard("dashboard");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Filetansfer("filetransfer");
inline constexpr QLatin1StringView ToolbarItem_Identifier_RequestRemoteControl("requestRemoteControl");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Tools("tools");
inline constexpr QLatin1StringView ToolbarItem_Identifier_ClientViewDebug("clientViewDebug");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Comment("comment");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Taskchains("taskchains");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Scripts("scripts");
inline constexpr QLatin1StringView ToolbarItem_Identifier_Monitor("monitor");
inline constexpr QLatin1StringView ToolbarItem_Identifier_WinUIEvent("winUIEvent");
inline constexpr QLatin1StringView ToolbarItem_Identifier_RemoteUpdate("remoteUpdate");

/// What a click in the remote-control toolbar means.
enum class RemoteControlToolbarTag {
    Title = 1,
    Close = 10,
    ActionsMenu = 20,
    ActionsSwitchSides = 21,
    ActionsRequestRemoteControl = 22,
    ActionsCtrlAltDel = 23,
    ActionsLock = 24,
    ViewMenu = 30,
    AVMenu = 40,
    AVAudioConference = 41,
    AVVideo = 42,
    AVChat = 43,
    RequestRemoteControl = 50,
    FileMenu = 60,
    ExtrasMenu = 70,
    NextMonitor = 80,
    CtrlAltDel = 90,
    WinUIEventMenu = 100,
    Comment = 110,
    RemoteUpdate = 120,
    Dashboard = 130,
    TaskchainsMenu = 140,
    ScriptsMenu = 150,
    ClientViewDebug = 160,
};

/// The toolbar above a remote screen. Its items follow what the session offers.
class OLRemoteControlToolbarController : public OLToolbarBaseController {
public:
    OLRemoteControlToolbarController(std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate,
                                     const std::weak_ptr<RemoteControlMenuTarget>& menuTarget,
                                     const std::shared_ptr<OLToolbarViewModelComposition>& toolbarViewModelComposition);

protected:
    std::vector<OLToolbarItemParameter> defaultToolbarItemParameters() override;

private:
    const OLRemoteControlToolbarMenuProperties m_toolbarMenuProperties;
    const std::shared_ptr<OLRemoteControlToolbarMenuController> m_toolbarMenuController;
};

} // namespace ol
