#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "view_models/augmented_reality/FeatureViewModels.h"

#include <memory>

namespace ol {

/// Shows the text that the customer's device has read. The view model opens and closes it.
class OLARTextRecognitionWindowController : public OLWindowController {
public:
    explicit OLARTextRecognitionWindowController(std::shared_ptr<OLARTextRecognitionViewModel> viewModel);

protected:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowWillClose() override;

private:
    const std::shared_ptr<OLARTextRecognitionViewModel> m_viewModel;
};

} // namespace ol
