#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "ui_base/OLViewControllerFactory.h"
#include "view_models/main_window_pages/status/OLMainWindowStatusViewModel.h"

#include <memory>

namespace ol {

namespace ui {
struct OLMainWindowStatus;
}

/// The line at the foot of a page or main window that says whether this computer is connected.
class OLMainWindowStatusViewController final : public OLViewController {
public:
    explicit OLMainWindowStatusViewController(std::shared_ptr<OLMainWindowStatusViewModel> viewModel);
    ~OLMainWindowStatusViewController() override;

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLMainWindowStatusViewModel> m_viewModel;
    std::unique_ptr<ui::OLMainWindowStatus> m_view;
};

/// Gives each controller a view model of its own.
class OLMainWindowStatusViewControllerFactory final : public OLViewControllerFactory {
public:
    explicit OLMainWindowStatusViewControllerFactory(OLMainWindowStatusViewModelFactory viewModelFactory);

    std::shared_ptr<OLViewController> newViewController() override;

private:
    const OLMainWindowStatusViewModelFactory m_viewModelFactory;
};

} // namespace ol
