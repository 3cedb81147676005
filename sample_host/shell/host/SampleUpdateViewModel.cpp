/*
 * Plays an update check from the question to the installed version. `checkForUpdate` works out
 * `updateAvailable` from `m_isUpToDate` and then calls `showUpdateDialog`, which reads only
 * `updateAvailable`, so the value has to be set first.
 */
#include "sample_host/shell/host/SampleUpdateViewModel.h"

#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol::sample {

OLUpdateViewModelFactory SampleUpdateViewModel::factory()
{
    return {[self = sharedFrom(this)] { return self; }};
}

void SampleUpdateViewModel::checkForUpdate()
{
    // Off until the answer arrives, so that a control bound to it cannot start a second check
    // meanwhile.
    canCheckForUpdate.set(false);
    respond(this, [this] {
        canCheckForUpdate.set(true);
        updateAvailable.set(!m_isUpToDate);
        showUpdateDialog();
    });
}

void SampleUpdateViewModel::showUpdateDialog()
{
    if (!updateAvailable.get()) {
        OLAlert{.messageText = u"You are up to date"_s, .informativeText = u"There is no newer version."_outside}
            .beginSheet(sheetParent());
        return;
    }
    const OLAlert offer{.messageText = u"A newer version is ready"_s,
                        .informativeText =
                            u"It connects faster on slow networks. Sessions stay open while it installs."_outside,
                        .buttons = {u"Install"_s, L10nGlobal::IDS_CANCEL}};
    offer.beginSheet(sheetParent(), weakCallback(this, [this](AlertResult answer) {
                         // The first button is Install. After Cancel nothing changes, and the same
                         // offer can be shown again.
                         if (answer != AlertResult::FirstButton)
                             return;
                         // The next check derives `updateAvailable` from this flag: with true it
                         // yields false and reports that there is nothing newer. Resetting
                         // `updateAvailable` alone would last only until that check.
                         m_isUpToDate = true;
                         updateAvailable.set(false);
                     }));
}

QWidget* SampleUpdateViewModel::sheetParent() const
{
    // Looked up afresh each time, since only the number of the window is stored and not a pointer
    // to it.
    OLWindow* window = Application::windowWithNumber(m_windowNumber);
    return window && window->isOnScreen() ? window : nullptr;
}

} // namespace ol::sample
