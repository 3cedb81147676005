#include "main_window_pages/onboarding/OLMainWindowOnboardingViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLSidebarItem.h"
#include "foundation/Strings.h"
#include "main_window_pages/onboarding/OLOnboardingTaskViewController.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"

namespace ol {
namespace ui {

struct OLMainWindowOnboardingView {
    QWidget* tasksStackView = Card{}.gap(Gap::Large);

    QWidget* root = Scroll(Page{title(L10nGlobal::IDS_TABPAGE_ONBOARDING), note(L10nGlobal::IDS_ONBOARDING_INFO),
                                tasksStackView, stretch});
};

} // namespace ui

namespace {

class OLMainWindowOnboardingViewController final : public OLSidebarItem {
public:
    explicit OLMainWindowOnboardingViewController(std::shared_ptr<OLOnboardingViewModel> viewModel)
        : OLSidebarItem({
            .title = L10nGlobal::IDS_TABPAGE_ONBOARDING,
            .identifier = OLMainWindowTabIdentifierOnboarding,
            .sortOrder = 700,
            .image = icon(u"onboarding_24"_s),
            .badgeText = [this] { return unstartedTaskCountText(); },
        })
        , m_viewModel(std::move(viewModel))
    {
    }

private:
    QWidget* loadView() override
    {
        const ui::OLMainWindowOnboardingView view;
        std::shared_ptr<OLOnboardingTaskViewController> row;
        for (const auto& task : m_viewModel->tasks) {
            row = make<OLOnboardingTaskViewController>(task);
            addChildViewController(row);
            ui::append(view.tasksStackView, row->view());
        }
        if (row)
            row->showLine.set(false);
        else
            view.tasksStackView->hide();
        return view.root;
    }

    QString unstartedTaskCountText() const
    {
        const quint32 count = m_viewModel->unstartedTaskCount();
        return count > 0 ? QString::number(count) : QString();
    }

    const std::shared_ptr<OLOnboardingViewModel> m_viewModel;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowOnboardingViewControllerFactory::newSidebarItemViewController()
{
    auto viewModel = m_viewModelFactory.newOnboardingViewModel();
    return viewModel ? make<OLMainWindowOnboardingViewController>(std::move(viewModel)) : nullptr;
}

} // namespace ol
