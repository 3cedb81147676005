#pragma once

#include <QString>

#include <memory>

namespace ol {

class OLWindowController;

/// An item's service tickets. Their windows are the host's own.
class OLPartnerListPopoverTickoraViewModel {
public:
    virtual ~OLPartnerListPopoverTickoraViewModel() = default;

    // The pane shows the window, and has it keep itself alive until it closes. Null shows nothing.
    virtual std::shared_ptr<OLWindowController> newCreateTicketWindowController() = 0;
    virtual std::shared_ptr<OLWindowController> newShowAllWindowController() = 0;

    /// Whether the account has the product. If not, the pane leads to `gettingStartedURLString`.
    bool available = false;
    QString gettingStartedURLString;
};

} // namespace ol
