/*
 * Fills a pane window with the panes chosen in paneTypes, starts their sequence, and tells whether
 * the password step allows the assistant to finish.
 */
#include "shell/setup_assistant/OLSetupAssistantWindowController.h"

#include "shell/ShellTexts.h"
#include "shell/setup_assistant/SetupAssistantPanes.h"

namespace ol {

bool OLSetupAssistantWindowController::isValid() const
{
    // With Welcome and Finish alone this is true; once Password is included, the flag written by
    // its pane decides, and that starts as false.
    return !paneTypes.testFlag(OLSetupAssistantPaneType::Password) || enteredPasswordValid;
}

void OLSetupAssistantWindowController::windowDidLoad()
{
    OLPaneContainerWindowController::windowDidLoad();
    setWindowTitle(L10nGlobal::IDS_MAINWINDOWTILE);

    // The order of these checks is the order of the panes.
    if (paneTypes.testFlag(OLSetupAssistantPaneType::Welcome))
        addInstallPaneForClass<OLSetupAssistantWelcomePaneViewController>();
    if (paneTypes.testFlag(OLSetupAssistantPaneType::Password))
        addInstallPaneForClass<OLSetupAssistantPasswordPaneViewController>();
    if (paneTypes.testFlag(OLSetupAssistantPaneType::Finish))
        addInstallPaneForClass<OLSetupAssistantFinishPaneViewController>();
    startSequence();
}

} // namespace ol
