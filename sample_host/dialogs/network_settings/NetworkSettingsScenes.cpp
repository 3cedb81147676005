/*
 * Opens the proxy and Wake-on-LAN settings dialogs, from scenes and from buttons in the
 * preferences. The overloads of newDialog() choose the dialog from the type of the stored
 * settings, which lets the templates serve both kinds. Each dialog works on a shared settings
 * object: a scene makes a fresh one on every run, while a button keeps one for all its openings.
 */
#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/network_settings/OLProxySettingsWindowController.h"
#include "dialogs/network_settings/OLWakeOnLanSettingsWindowController.h"
#include "sample_host/dialogs/network_settings/SampleNetworkSettings.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

namespace ol::sample {
namespace {

std::shared_ptr<OLWindowController> newDialog(const std::shared_ptr<ProxySettings>& stored)
{
    return OLProxySettingsWindowControllerFactory(proxySettingsViewModelFactory(stored)).newWindowController();
}

std::shared_ptr<OLWindowController> newDialog(const std::shared_ptr<WakeOnLanSettings>& stored)
{
    return OLWakeOnLanSettingsWindowControllerFactory(wakeOnLanSettingsViewModelFactory(stored), messageBoxFactory())
        .newWindowController();
}

template <typename Settings>
auto showing(Settings settings)
{
    // The captured settings are copied again on each run, so a change made in one run does not
    // reach the next.
    return [settings](Stage& stage) { stage.show(newDialog(std::make_shared<Settings>(settings))); };
}

// Confirms the dialog right after showing it, so the scene ends in whatever OK leads to with these
// settings.
auto confirming(const WakeOnLanSettings& settings)
{
    return [settings](Stage& stage) {
        const auto dialog = newDialog(std::make_shared<WakeOnLanSettings>(settings));
        stage.show(dialog);
        // newDialog() returns the base type, and this cast is unchecked, so the Wake-on-LAN dialog
        // must remain an OLDialogWindowController.
        std::static_pointer_cast<OLDialogWindowController>(dialog)->closeDialogOK();
    };
}

/// What is applied lasts for as long as the program runs.
template <typename Settings>
auto opening()
{
    // The object is made when the button table is built, not on each click, so every click on one
    // button opens the same settings.
    return [stored = std::make_shared<Settings>()](OLWindow* preferences) {
        preferences->olBeginSheet(newDialog(stored));
    };
}

const Scenes scenes{
    {u"dialogs/proxy"_s, showing(ProxySettings{})},
    {u"dialogs/proxy/custom"_s,
     showing(ProxySettings{OLProxyMode::Custom, u"proxy.example.com"_s, 3128, u"mara"_s, u"correct horse"_s})},
    {u"dialogs/wake_on_lan"_s, showing(WakeOnLanSettings{})},
    {u"dialogs/wake_on_lan/public_address"_s,
     showing(WakeOnLanSettings{OLWolType::PublicAddress, u"office.example.com"_s, 9})},
    {u"dialogs/wake_on_lan/neighbors"_s, showing(WakeOnLanSettings{.mode = OLWolType::Neighbors})},
    {u"dialogs/wake_on_lan/no_neighbors"_s, showing(WakeOnLanSettings{.mode = OLWolType::Neighbors, .neighbors = {}})},
    {u"dialogs/wake_on_lan/incorrect"_s, confirming({.mode = OLWolType::PublicAddress})},
    {u"dialogs/wake_on_lan/not_administrator"_s, confirming({.mode = OLWolType::Neighbors, .isAdministrator = false})},
    {u"dialogs/wake_on_lan/system_setting"_s, confirming({.mode = OLWolType::Neighbors})},
};

const PreferencesButtons buttons{
    {OLPreferencePaneType::General, u"Proxy"_s, u"How this computer reaches the internet"_s, opening<ProxySettings>()},
    {OLPreferencePaneType::General, u"Wake-on-LAN"_s, u"Wake this computer from elsewhere"_s,
     opening<WakeOnLanSettings>()},
};

} // namespace
} // namespace ol::sample
