/*
 * Runs an assistant's panes through one window with shared buttons. The texts and the visibility
 * of the buttons are bound once, to whichever pane m_index points at, so going to another pane
 * means setting the index and swapping the view. The forward button advances only after the pane
 * has validated and written; back and skip do not ask for either. Going on from the last pane and
 * a close by the user end in the same notification.
 */
#include "core_ui/panes/OLPaneContainerWindowController.h"

#include "core_ui/menus/OLMenuBar.h"
#include "core_ui/panes/OLPaneContainerWindow.h"
#include "core_ui/panes/PaneTexts.h"
#include "foundation/NotificationCenter.h"

namespace ol {

// Constructor and destructor are defined here because the header only declares
// ui::OLPaneContainerWindow, and the unique_ptr needs the complete type to delete it.
OLPaneContainerWindowController::OLPaneContainerWindowController() = default;
OLPaneContainerWindowController::~OLPaneContainerWindowController() = default;

void OLPaneContainerWindowController::setWindowTitle(const QString& title)
{
    window()->setTitle(title);
}

QWidget* OLPaneContainerWindowController::loadWindow()
{
    m_view = std::make_unique<ui::OLPaneContainerWindow>();
    return m_view->root;
}

void OLPaneContainerWindowController::windowDidLoad()
{
    window()->setMenuBar(new OLMenuBar);
    window()->setResizable(false);
    window()->setContentWidth(ui::OLPaneContainerWindow::width);
    window()->setDefaultButton(m_view->forwardButton);
}

void OLPaneContainerWindowController::startSequence()
{
    // The bindings and showPane look the pane up with at(), which throws on an empty list.
    if (m_panes.empty())
        return;
    bindPane();
    showPane(0);
}

void OLPaneContainerWindowController::bindPane()
{
    // The index counts from zero: index 0 of three panes reads "Step 1 of 3".
    bindText(m_view->step, [this] { return L10nGlobal::IDS_PANE_STEP_P2(m_index.get() + 1, m_panes.size()); });
    bindText(m_view->paneTitle, [this] { return currentPane().paneTitle(); });

    bindText(m_view->backButton, [this] { return currentPane().backButtonTitle(); });
    // The test for an index above 0 also protects the click below, where 0 - 1 would wrap round to
    // a huge unsigned index.
    bindVisible(m_view->backButton, [this] { return m_index.get() > 0 && currentPane().isNavigateBackwardsEnabled(); });
    onClick(m_view->backButton, [this] { showPane(m_index.get() - 1); });

    bindText(m_view->alternateButton, [this] { return currentPane().alternateButtonTitle(); });
    bindVisible(m_view->alternateButton, [this] { return currentPane().isNavigateAlternateEnabled(); });
    onClick(m_view->alternateButton, [this] { currentPane().alternateButton(); });

    bindText(m_view->forwardButton, [this] { return currentPane().forwardButtonTitle(); });
    onClick(m_view->forwardButton, &OLPaneContainerWindowController::navigateForward);
}

OLPaneContentViewController& OLPaneContainerWindowController::currentPane() const
{
    return *m_panes.at(m_index.get());
}

void OLPaneContainerWindowController::showPane(std::size_t index)
{
    // A pane with a field takes the focus from here as it appears.
    window()->makeFirstResponder(m_view->forwardButton);
    // The index comes first, since currentPane reads it in the lines that follow.
    m_index.set(index);
    QWidget* view = currentPane().view();
    currentPane().willShowPane();
    replaceSubview(m_view->paneContainer, view);
}

void OLPaneContainerWindowController::navigateForward()
{
    if (currentPane().validate() && currentPane().writeData())
        moveToNextPane();
}

void OLPaneContainerWindowController::moveToNextPane()
{
    // With three panes, index 1 leads to index 2, and index 2 posts the notification.
    if (m_index.get() + 1 < m_panes.size())
        showPane(m_index.get() + 1);
    else
        postFinished();
}

void OLPaneContainerWindowController::closeForUser()
{
    OLWindowController::closeForUser();
    postFinished();
}

void OLPaneContainerWindowController::postFinished()
{
    NotificationCenter::post(OLPaneContainerFinishedNotification, this);
}

} // namespace ol
