#include "dialogs/private_web_window/PrivateWebWindowController.h"

#include "core_ui/windows/OLWindow.h"
#include "foundation/MainQueue.h"

#include <QEvent>

namespace ol {

PrivateWebWindowController::PrivateWebWindowController(std::shared_ptr<OLWebViewDataSource> dataSource,
                                                       std::shared_ptr<OLGrabbing> grabbingConfiguration)
    : OLWebViewWindowController(std::move(dataSource))
    , m_grabbingConfiguration(std::move(grabbingConfiguration))
{
}

PrivateWebWindowController::~PrivateWebWindowController()
{
    if (m_isExcluded && isWindowLoaded())
        m_grabbingConfiguration->removeWindowNumberFromExcludeFromGrabList(window()->windowNumber());
}

void PrivateWebWindowController::windowDidLoad()
{
    OLWebViewWindowController::windowDidLoad();
    window()->installEventFilter(this);
}

// The event comes before the window is on screen.
bool PrivateWebWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !std::exchange(m_isExcluded, true))
        m_grabbingConfiguration->addWindowNumberToExcludeFromGrabList(window()->windowNumber());
    return OLWebViewWindowController::eventFilter(watched, event);
}

void PrivateWebWindowController::windowWillClose()
{
    if (std::exchange(m_isExcluded, false))
        m_grabbingConfiguration->removeWindowNumberFromExcludeFromGrabList(window()->windowNumber());
    OLWebViewWindowController::windowWillClose();

    // A view model that closes its own window has to outlive that call, and we may be its last owner.
    dispatchAsync([self = sharedFrom(this)] {});
}

} // namespace ol
