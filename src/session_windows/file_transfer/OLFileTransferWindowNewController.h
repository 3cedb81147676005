#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <memory>

namespace ol {

class OLViewControllerFactory;

/// A window with just the two account headers, for a host to build on.
class OLFileTransferWindowNewController : public OLWindowController {
public:
    OLFileTransferWindowNewController(std::shared_ptr<OLViewControllerFactory> localAccountViewControllerFactory,
                                      std::shared_ptr<OLViewControllerFactory> remoteAccountViewControllerFactory);

protected:
    QWidget* loadWindow() override;

private:
    const std::shared_ptr<OLViewControllerFactory> m_localAccountViewControllerFactory;
    const std::shared_ptr<OLViewControllerFactory> m_remoteAccountViewControllerFactory;
    std::shared_ptr<OLViewController> m_localAccountViewController;
    std::shared_ptr<OLViewController> m_remoteAccountViewController;
};

} // namespace ol
