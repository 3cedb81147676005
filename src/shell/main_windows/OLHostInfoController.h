#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"

#include <memory>

namespace ol {

class OLHostInfoViewModel;

namespace ui {
struct OLHostInfo;
}

/// A notice in the corner of the screen that Keeper runs on this computer. The user can dismiss it for good.
class OLHostInfoController final : public OLDialogWindowController {
public:
    explicit OLHostInfoController(std::shared_ptr<OLHostInfoViewModel> viewModel);
    ~OLHostInfoController() override;

    /// Once the notice has been dismissed for good, this shows nothing and ends the controller's hold on itself.
    void showWindow() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void windowWillClose() override;
    void moveToCorner();

    const std::shared_ptr<OLHostInfoViewModel> m_viewModel;
    std::unique_ptr<ui::OLHostInfo> m_view;
};

} // namespace ol
