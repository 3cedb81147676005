#pragma once

#include "core_ui/controllers/OLViewController.h"

#include <memory>

namespace ol {

class OLOnboardingTaskViewModel;

/// The row of one task. Opening its details completes the task.
class OLOnboardingTaskViewController final : public OLViewController {
public:
    explicit OLOnboardingTaskViewController(std::shared_ptr<OLOnboardingTaskViewModel> viewModel);

    /// Whether a line sets the row off from the next.
    Observable<bool> showLine{true};

private:
    QWidget* loadView() override;
    void taskAction(QWidget* sender);

    const std::shared_ptr<OLOnboardingTaskViewModel> m_viewModel;
};

} // namespace ol
