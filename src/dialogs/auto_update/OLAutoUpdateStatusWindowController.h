#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "view_models/dialogs/auto_update/OLAutoUpdateStatusViewModel.h"

#include <memory>

namespace ol {

namespace ui {
struct OLAutoUpdateStatusWindow;
}

class OLAutoUpdateStatusWindowController final : public OLWindowController {
public:
    explicit OLAutoUpdateStatusWindowController(std::shared_ptr<OLAutoUpdateStatusViewModel> viewModel);
    ~OLAutoUpdateStatusWindowController() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void cancelOperation() override { close(); }

    QString timeLeftText() const;

    const std::shared_ptr<OLAutoUpdateStatusViewModel> m_viewModel;
    std::unique_ptr<ui::OLAutoUpdateStatusWindow> m_view;
};

} // namespace ol
