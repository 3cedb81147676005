#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarMenuController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/menus/OLMenu.h"
#include "session_windows/remote_control/toolbar/SessionToolbarTexts.h"

#include <algorithm>

namespace ol {
namespace {

using namespace L10nGlobal;

constexpr int ManageScriptsTag = 10;
constexpr int FeedbackTag = 11;

template <typename Key>
struct TextFor {
    Key key;
    Text<> text;
};

constexpr TextFor<OLTaskchainsState> TaskchainsUnavailableMessages[] = {
    {OLTaskchainsState::RemoteClientOutOfDate, IDS_TASKCHAINS_MENUOVERLAY_REMOTECLIENTOUTOFDATE},
    {OLTaskchainsState::UserLoggedOffOrSessionLocked, IDS_TASKCHAINS_MENUOVERLAY_USERLOGGEDOFF_OR_SESSIONLOCKED},
    {OLTaskchainsState::NoAccess, IDS_TASKCHAINS_MENUOVERLAY_NOACCESS},
};

constexpr TextFor<OLTaskchainType> TaskchainTitles[] = {
    {OLTaskchainType::MacActivityManager, IDS_TASKCHAIN_OSX_ACTIVITYMANAGER},
    {OLTaskchainType::MacApplications, IDS_TASKCHAIN_OSX_APPLICATIONS},
    {OLTaskchainType::MacAppStore, IDS_TASKCHAIN_OSX_APPSTORE},
    {OLTaskchainType::MacSecurityPreferences, IDS_TASKCHAIN_OSX_SECURITYPREFERENCES},
    {OLTaskchainType::MacSwitchUser, IDS_TASKCHAIN_OSX_SWITCHUSER},
    {OLTaskchainType::MacSystemPreferences, IDS_TASKCHAIN_OSX_SYSTEMPREFERENCES},
    {OLTaskchainType::MacTerminal, IDS_TASKCHAIN_OSX_TERMINAL},
    {OLTaskchainType::MacUsersAndGroups, IDS_TASKCHAIN_OSX_USERANDGROUPS},
    {OLTaskchainType::WinCommandPrompt, IDS_TASKCHAIN_WIN_COMMANDPROMPT},
    {OLTaskchainType::WinComputerManager, IDS_TASKCHAIN_WIN_COMPUTERMANAGER},
    {OLTaskchainType::WinControlPanel, IDS_TASKCHAIN_WIN_CONTROLPANEL},
    {OLTaskchainType::WinDeviceManager, IDS_TASKCHAIN_WIN_DEVICEMANAGER},
    {OLTaskchainType::WinProgramsAndFeatures, IDS_TASKCHAIN_WIN_PROGRAMSANDFEATURES},
    {OLTaskchainType::WinSwitchUser, IDS_TASKCHAIN_WIN_SWITCHUSER},
    {OLTaskchainType::WinSystemProperties, IDS_TASKCHAIN_WIN_SYSTEMPROPERTIES},
    {OLTaskchainType::WinTaskManager, IDS_TASKCHAIN_WIN_TASKMANAGER},
    {OLTaskchainType::WinUpdate, IDS_TASKCHAIN_WIN_WINDOWSUPDATE},
};

constexpr TextFor<OLTaskchainAvailability> TaskchainToolTips[] = {
    {OLTaskchainAvailability::NoAccess, IDS_TASKCHAINS_TOOLTIP_REMOTEACTIONNOACCESS},
    {OLTaskchainAvailability::NoService, IDS_TASKCHAINS_TOOLTIP_NOSERVICE},
    {OLTaskchainAvailability::NotSupportedByRemoteOS, IDS_TASKCHAINS_TOOLTIP_ACTIONNOTSUPPORTEDYREMOTEOS},
    {OLTaskchainAvailability::NotInstalled, IDS_TASKCHAINS_TOOLTIP_NOTINSTALLED},
};

constexpr TextFor<OLRemoteScriptingState> ScriptingUnavailableMessages[] = {
    {OLRemoteScriptingState::NotLoggedIn, IDS_REMOTESCRIPTING_DISABLED_REASON_NOT_LOGGED_IN},
    {OLRemoteScriptingState::NotSupportedByRemote, IDS_REMOTESCRIPTING_DISABLED_REASON_NOT_SUPPORTED_BY_REMOTE},
    {OLRemoteScriptingState::NoScripts, IDS_REMOTESCRIPTING_DISABLED_REASON_NO_SCRIPTS},
    {OLRemoteScriptingState::AccessDenied, IDS_REMOTESCRIPTING_DISABLED_REASON_AC_DENIED},
    {OLRemoteScriptingState::UnknownError, IDS_REMOTESCRIPTING_DISABLED_UNKNOWN_ERROR},
};

constexpr TextFor<OLRemoteScriptingRunAsAdminState> AdministratorScriptToolTips[] = {
    {OLRemoteScriptingRunAsAdminState::RemoteIsHelpora, IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_HELPORA},
    {OLRemoteScriptingRunAsAdminState::UnsupportedLinuxVersion,
     IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_UNSUPPORTED_LINUX_VERSION},
    {OLRemoteScriptingRunAsAdminState::PkexecNotFound,
     IDS_REMOTESCRIPTING_SCRIPTDISABLED_REASON_LINUX_PKEXEC_NOT_FOUND},
};

/// Empty for a key that the table lacks.
template <typename Key, std::size_t Size>
QString lookUp(const TextFor<Key> (&table)[Size], Key key)
{
    const auto* found = std::ranges::find(table, key, &TextFor<Key>::key);
    return found == std::end(table) ? QString() : found->text();
}

MenuEntries unavailableItems(const QString& message)
{
    if (message.isEmpty())
        return {};
    return {{.title = message, .enabled = false}};
}

QIcon scriptImageForType(OLRemoteScriptType type)
{
    switch (type) {
    case OLRemoteScriptType::Default:
        return icon(u"remote_scripting_script_default"_s);
    case OLRemoteScriptType::Administrator:
        return icon(u"remote_scripting_script_admin"_s);
    }
    return {};
}

} // namespace

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::taskchainsMenu()
{
    auto menu = makeMenu(this);
    menu->setNeedsUpdate([this](OLMenu& opening) { opening.setItems(taskchainItems()); });
    return menu;
}

std::shared_ptr<OLMenu> OLRemoteControlToolbarMenuController::scriptsMenu()
{
    auto menu = makeMenu(this);
    menu->setNeedsUpdate([this](OLMenu& opening) { opening.setItems(scriptItems()); });
    return menu;
}

MenuEntries OLRemoteControlToolbarMenuController::taskchainItems() const
{
    auto& taskchains = *m_models->taskchainsViewModel;
    if (const auto state = taskchains.taskchainsState(); state != OLTaskchainsState::Available)
        return unavailableItems(lookUp(TaskchainsUnavailableMessages, state));

    MenuEntries items;
    for (const OLTaskchainMenuItemViewModel& item : taskchains.menuItemViewModels()) {
        const QString title = lookUp(TaskchainTitles, item.type);
        items.push_back({.title = title.isEmpty() ? IDS_TASKCHAIN_OTHER() : title,
                         .tag = item.tag,
                         .toolTip = lookUp(TaskchainToolTips, item.available),
                         .enabled = item.enabled,
                         .action = [&taskchains, item] { taskchains.executeTaskchainWithMenuItemViewModel(item); }});
    }
    std::ranges::stable_sort(items, {}, [](const MenuEntry& entry) { return entry.title(); });
    return items;
}

MenuEntries OLRemoteControlToolbarMenuController::scriptItems() const
{
    auto& scripting = *m_models->remoteScriptingViewModel;
    if (const auto state = scripting.remoteScriptingState(); state != OLRemoteScriptingState::Available)
        return unavailableItems(lookUp(ScriptingUnavailableMessages, state));

    const auto adminState = scripting.remoteScriptingRunAsAdminState();
    MenuEntries items;
    for (const OLRemoteScriptMenuItemViewModel& script : scripting.menuItemViewModels()) {
        const bool lacksRights = script.type == OLRemoteScriptType::Administrator
                                 && adminState != OLRemoteScriptingRunAsAdminState::Available;
        items.push_back({.title = script.title,
                         .icon = scriptImageForType(script.type),
                         .tag = int(items.size()),
                         .toolTip = lacksRights ? lookUp(AdministratorScriptToolTips, adminState) : script.toolTip,
                         .enabled = script.enabled && !lacksRights,
                         .action = [&scripting, script] { scripting.executeScriptWithMenuItemViewModel(script); }});
    }
    items.push_back(menuSeparator());
    items.push_back({.title = IDS_REMOTESCRIPTING_MANAGE_SCRIPTS_IN_WCX,
                     .tag = ManageScriptsTag,
                     .toolTip = IDS_REMOTESCRIPTING_MANAGE_SCRIPTS_IN_WCX_TOOLTIP,
                     .action = [&scripting] { scripting.manageScripts(); }});
    items.push_back({.title = IDS_FEEDBACK,
                     .tag = FeedbackTag,
                     .action = send(&Client::openFeedbackWithType, OLFeedbackType::SessionToolbar)});
    return items;
}

} // namespace ol
