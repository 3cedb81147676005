/*
 * Default answers for a pane: the button titles, and an alternate button that calls back into the
 * container to advance.
 */
#include "core_ui/panes/OLPaneContentViewController.h"

#include "core_ui/panes/OLPaneContainerWindowController.h"
#include "foundation/CommonTexts.h"

namespace ol {

OLPaneContentViewController::OLPaneContentViewController(std::weak_ptr<OLPaneContainerWindowController> paneContainer)
    : m_paneContainer(std::move(paneContainer))
{
}

QString OLPaneContentViewController::forwardButtonTitle() const
{
    return L10nGlobal::IDS_CONTINUE;
}

QString OLPaneContentViewController::alternateButtonTitle() const
{
    return L10nGlobal::IDS_SKIP;
}

QString OLPaneContentViewController::backButtonTitle() const
{
    return L10nGlobal::IDS_BACK;
}

void OLPaneContentViewController::alternateButton()
{
    // The container owns its panes, so they hold it weakly; once it is gone, nothing happens.
    if (const auto container = paneContainer())
        container->moveToNextPane();
}

} // namespace ol
