/*
 * Shows the progress of an uninstall and, if it fails, the failure. The uninstallFailed flag
 * drives it all: it sets the status text, swaps the icons, hides the progress bar and makes the
 * window closable.
 */
#include "dialogs/uninstall/OLUninstallStatusWindowController.h"

#include "dialogs/uninstall/OLUninstallStatusWindow.h"

namespace ol {

using namespace L10nGlobal;

OLUninstallStatusWindowController::OLUninstallStatusWindowController(Callback<void()> onQuit)
    : quitCallback(std::move(onQuit))
    , quitText(QString(IDS_MAIN_WINDOW_QUIT))
{
}

OLUninstallStatusWindowController::~OLUninstallStatusWindowController() = default;

void OLUninstallStatusWindowController::didConstruct()
{
    observe(this, uninstallFailed, [this](bool failed) {
        uninstallText.set(QString(failed ? IDS_UNINSTALLER_UNINSTALL_FAILED : IDS_UNINSTALLER_PERFORMING_UNINSTALL));
        // Before the window is loaded there is nothing to change: loadWindow reads the flag
        // itself, so an early failure is not lost.
        if (failed && isWindowLoaded())
            window()->setClosable(true);
    });
}

QWidget* OLUninstallStatusWindowController::loadWindow()
{
    window()->setTitle(IDS_UNINSTALLER_TITLE);
    window()->setResizable(false);
    window()->setClosable(uninstallFailed.get());
    window()->setContentWidth(ui::OLUninstallStatusWindow::width);
    m_view = std::make_unique<ui::OLUninstallStatusWindow>();
    return m_view->root;
}

void OLUninstallStatusWindowController::windowDidLoad()
{
    // An empty range makes QProgressBar show a busy indicator, as no percentage is known.
    m_view->progress->setRange(0, 0);
    bindHidden(m_view->progress, uninstallFailed);
    bindHidden(m_view->appIcon, uninstallFailed);
    bindVisible(m_view->failureIcon, uninstallFailed);
    bindText(m_view->status, [this] { return uninstallText.get().value_or(QString()); });
    bindText(m_view->quitButton, [this] { return quitText.get().value_or(QString()); });
    // Looks up quitCallback at the click, so a callback assigned later is the one that runs.
    onClick(m_view->quitButton, [this] { quitCallback(); });
}

} // namespace ol
