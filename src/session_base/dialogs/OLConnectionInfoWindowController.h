/*
 * Declares a dialog that shows the facts of a connection, read from a view model that it shares
 * and holds for its whole life.
 */
#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/session_base/OLConnectionInfoViewModel.h"

#include <memory>

namespace ol {

class OLConnectionInfoWindowController : public OLDialogWindowController {
public:
    explicit OLConnectionInfoWindowController(std::shared_ptr<OLConnectionInfoViewModel> connectionInfoViewModel);

protected:
    QWidget* loadWindow() override;

private:
    const std::shared_ptr<OLConnectionInfoViewModel> m_viewModel;
};

} // namespace ol
