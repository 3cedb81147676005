/*
 * Shows the uninstall status window in its normal and failed states, and adds a preferences button
 * that plays through a failing uninstall. Both ways start from the same window, whose quit request
 * closes it instead of ending the program.
 */
#include "core_ui/desktop/Timer.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/uninstall/OLUninstallStatusWindowController.h"
#include "foundation/MainQueue.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

namespace ol::sample {
namespace {

/// A real host quits where this one only closes the window.
std::shared_ptr<OLUninstallStatusWindowController> newStatusWindow()
{
    auto status = make<OLUninstallStatusWindowController>(nullptr);
    // The callback is stored in the window controller itself, so it holds a plain pointer; a
    // shared one would keep the controller alive for good. The close is queued and so does not run
    // inside the callback.
    status->quitCallback = [status = status.get()] { dispatchAsync(status, &OLWindowController::close); };
    return status;
}

auto showing(bool failed)
{
    return [failed](Stage& stage) {
        const auto status = newStatusWindow();
        stage.show(status);
        status->uninstallFailed.set(failed);
    };
}

/// The sample was never installed, so removing it fails.
void uninstall(OLWindow*)
{
    const auto status = newStatusWindow();
    status->setInstance(status);
    status->showWindow();
    // The window first shows its progress for three seconds, and the failure comes after that.
    dispatchAfter(status.get(), std::chrono::seconds(3),
                  [status = status.get()] { status->uninstallFailed.set(true); });
}

const Scenes scenes{
    {u"dialogs/uninstall"_s, showing(false)},
    {u"dialogs/uninstall/failed"_s, showing(true)},
};

const PreferencesButtons buttons{
    {OLPreferencePaneType::General, u"Uninstall"_s, u"Only pretends: nothing is removed"_s, uninstall},
};

} // namespace
} // namespace ol::sample
