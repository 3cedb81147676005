#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/session_base/OLCustomQualityViewModel.h"

#include <memory>

namespace ol {

/// Edits the view model's settings. Whoever runs the dialog applies them after OK.
class OLCustomQualityWindowController : public OLDialogWindowController {
public:
    explicit OLCustomQualityWindowController(std::shared_ptr<OLCustomQualityViewModel> customQualityViewModel);

protected:
    QWidget* loadWindow() override;

private:
    const std::shared_ptr<OLCustomQualityViewModel> m_viewModel;
};

} // namespace ol
