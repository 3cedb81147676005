#pragma once

#include "core_ui/controllers/OLViewController.h"

namespace ol {

class OLGlobalAccountStateViewModel;

namespace ui {
struct OLOfflineView;
}

/// Says that the account is starting up or offline. In any other state it is blank.
class OLOfflineViewController final : public OLViewController {
public:
    explicit OLOfflineViewController(std::shared_ptr<OLGlobalAccountStateViewModel> viewModel);
    ~OLOfflineViewController() override;

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLGlobalAccountStateViewModel> m_viewModel;
    std::unique_ptr<ui::OLOfflineView> m_view;
};

} // namespace ol
