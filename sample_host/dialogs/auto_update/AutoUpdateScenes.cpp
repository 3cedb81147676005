/*
 * Opens the automatic update settings and the updater's status window, from scenes and from
 * buttons in the preferences. Each scene builds its own settings adapter, so scenes do not affect
 * one another. The buttons share the adapter from storedSettings(), so the settings sheet and the
 * status window work on the same settings.
 */
#include "core_ui/windows/OLWindow.h"
#include "dialogs/auto_update/OLAutoUpdateStatusWindowController.h"
#include "dialogs/auto_update/OLPreferencesAutoUpdateWindowController.h"
#include "sample_host/dialogs/auto_update/SampleAutoUpdateStatusViewModel.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleAutoUpdateSettings.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

namespace ol::sample {
namespace {

std::shared_ptr<OLWindowController> newStatusWindow(std::shared_ptr<OLAutoUpdateSettingsAdapter> settings)
{
    return make<OLAutoUpdateStatusWindowController>(make<SampleAutoUpdateStatusViewModel>(std::move(settings)));
}

void showSettings(Stage& stage)
{
    stage.show(make<OLPreferencesAutoUpdateWindowController>(make<SampleAutoUpdateSettingsAdapter>()));
}

void showEnforcedSettings(Stage& stage)
{
    const auto settings = make<SampleAutoUpdateSettingsAdapter>();
    // The view model is changed before the controller is made, so the window starts out with these
    // values.
    settings->preferencesViewModel->updateModeEnabled.set(false);
    settings->preferencesViewModel->updateChannelEnabled.set(false);
    settings->preferencesViewModel->showStatusWindow.set(true);
    stage.show(make<OLPreferencesAutoUpdateWindowController>(settings));
}

void showStatus(Stage& stage)
{
    stage.show(newStatusWindow(make<SampleAutoUpdateSettingsAdapter>()));
}

const Scenes scenes{
    {u"dialogs/auto_update"_s, showSettings},
    {u"dialogs/auto_update/enforced"_s, showEnforcedSettings},
    {u"dialogs/auto_update/status"_s, showStatus},
};

// The adapter is made on first use and kept until the program ends, so a sheet opened later gets
// the same one.
const std::shared_ptr<OLAutoUpdateSettingsAdapter>& storedSettings()
{
    static const std::shared_ptr<OLAutoUpdateSettingsAdapter> settings = make<SampleAutoUpdateSettingsAdapter>();
    return settings;
}

void openStatus(OLWindow*)
{
    // Held weakly, so this function does not keep a closed window alive. While the controller
    // lives, a second call shows it again; once it is gone, lock() gives null and a new one is
    // made.
    static std::weak_ptr<OLWindowController> shown;
    auto status = shown.lock();
    if (!status)
        shown = status = newStatusWindow(storedSettings());
    status->setInstance(status);
    status->showWindow();
}

void openSettings(OLWindow* preferences)
{
    preferences->olBeginSheet(make<OLPreferencesAutoUpdateWindowController>(storedSettings()), [](DialogResult result) {
        // The configuration is read when the sheet ends, not when it opens, so the test sees the
        // value as it is then.
        if (result == DialogResult::OK && storedSettings()->configModel().showStatusWindow)
            openStatus(nullptr);
    });
}

const PreferencesButtons buttons{
    {OLPreferencePaneType::General, u"Automatic updates"_s, u"What is installed, and when"_s, openSettings},
    {OLPreferencePaneType::General, u"Update status"_s, u"What the updater is waiting for"_s, openStatus},
};

} // namespace
} // namespace ol::sample
