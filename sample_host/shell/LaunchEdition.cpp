#include "sample_host/shell/LaunchEdition.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "sample_host/shell/editions/SampleModuleHost.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/shell/setup_assistant/ShowSetupAssistant.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {

namespace {

template <typename Start>
void showModule(Stage& stage, Start start)
{
    const auto host = make<SampleModuleHost>();
    std::invoke(start, *host, stage);
    stage.keep(host->outsideEvents->newWindowController())->window()->orderFront();

    // An application that a person has started becomes the active one, which is what shows Keeper's window.
    host->userInterface->applicationDidBecomeActive();
}

void showEdition(Stage& stage, Edition edition)
{
    switch (edition) {
    case Edition::Prime:
        return showPrime(stage);
    case Edition::Keeper:
        return showModule(stage, &SampleModuleHost::startKeeper);
    case Edition::Helpora:
        return showModule(stage, &SampleModuleHost::startHelpora);
    case Edition::Promptaid:
        return showModule(stage, &SampleModuleHost::startPromptaid);
    case Edition::Meetgate:
        return showModule(stage, &SampleModuleHost::startMeetgate);
    }
}

} // namespace

void launchEdition(Stage& stage, const Options& options)
{
    const Edition edition = options.edition;
    if (!options.firstRun || (edition != Edition::Prime && edition != Edition::Keeper)) {
        showEdition(stage, edition);
        return;
    }

    showSetupAssistant(stage, edition, [&stage, edition](const std::optional<QString>& password) {
        showEdition(stage, edition);
        if (password) {
            Desktop::current().showNotification({.key = u"unattended-access"_s,
                                                 .title = u"Unattended access is on"_s,
                                                 .text = u"Your password reaches this computer at any time."_outside});
        }
    });
}

} // namespace ol::sample
