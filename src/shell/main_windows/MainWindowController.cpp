#include "shell/main_windows/MainWindowController.h"

#include "core_ui/menus/OLMenuBar.h"
#include "shell/main_windows/MainWindowTexts.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

MainWindowController::MainWindowController(std::shared_ptr<OLMainWindowVisibilityViewModel> visibilityViewModel)
    : m_visibilityViewModel(std::move(visibilityViewModel))
{
}

void MainWindowController::didConstruct()
{
    m_visibilityViewModel->delegate = weakFrom(this);
}

void MainWindowController::windowDidLoad()
{
    window()->setMenuBar(new OLMenuBar);
}

void MainWindowController::miniaturizeMainWindow()
{
    if (isWindowVisible())
        window()->miniaturize();
}

void MainWindowController::deminiaturizeMainWindow()
{
    if (isWindowLoaded())
        window()->deminiaturize();
}

void MainWindowController::showMainWindow()
{
    showWindow();
}

void MainWindowController::showRunningAlertForApp(const QString& applicationName)
{
    const QString unbrokenName = QString(applicationName).replace(u' ', QChar::Nbsp);
    OLAlert{
        .messageText = L10nGlobal::IDS_APP_RUNNING_TITLE,
        .informativeText = L10nGlobal::IDS_APP_RUNNING_DESCRIPTION_P1(unbrokenName),
    }
        .runModal();
}

} // namespace ol
