#pragma once

#include "core_ui/controllers/OLWindowController.h"

#include <memory>

namespace ol {

class OLFileTransferProgressWindowViewModel;
class OLMessageBoxFactory;

/// Shows one long file operation. Only its owner closes it: the close box and Escape offer to cancel.
/// Closing ends a question that is open on it, unanswered.
class OLFileTransferProgressWindowController : public OLWindowController {
public:
    /// Null without a view model.
    static std::shared_ptr<OLFileTransferProgressWindowController>
    create(std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel,
           std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    OLFileTransferProgressWindowController(std::shared_ptr<OLFileTransferProgressWindowViewModel> viewModel,
                                           std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    void cancel();

protected:
    QWidget* loadWindow() override;
    void closeForUser() override { cancel(); }
    void cancelOperation() override { cancel(); }

private:
    const std::shared_ptr<OLFileTransferProgressWindowViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

/// Asks whether to stop a transfer, on the window that holds `parent`, and waits for the answer.
bool confirmCancelTransfer(OLMessageBoxFactory& messageBoxFactory, QWidget* parent);

} // namespace ol
