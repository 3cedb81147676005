#include "main_window_pages/onboarding/OLOnboardingTaskViewController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLPopover.h"
#include "foundation/Strings.h"
#include "main_window_pages/onboarding/OLOnboardingTaskRepresentation.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"
#include "view_models/main_window_pages/onboarding/OLOnboardingViewModel.h"

namespace ol {
namespace ui {

struct OLOnboardingTaskView {
    OLImageView* stateImage = imageView(Metric::Icon);
    QLabel* taskTitle = strong();
    QLabel* summary = note();
    QPushButton* taskButton = button(L10nGlobal::IDS_ONBOARDING_SHOW_DETAILS);
    QWidget* line = separator();

    QWidget* root =
        Column{
            Row{centered(stateImage), grow(Column{taskTitle, summary}.gap(Gap::Tiny)), centered(taskButton)}.gap(
                Gap::Large),
            line,
        }
            .gap(Gap::Large);
};

struct OLOnboardingTaskDetailsView {
    static constexpr int width = 320;

    OLImageView* image = imageView(Metric::DialogIcon);
    QLabel* taskTitle = wrapping(heading());
    QLabel* details = paragraph();
    QPushButton* taskButton = accentButton(L10nGlobal::IDS_ONBOARDING_OPEN_LINK, u"open_in_new"_s);

    QWidget* root = Column{leading(image), taskTitle, details, taskButton}
                        .gap(Gap::Medium)
                        .margins(Metric::CardPadding)
                        .width(width);
};

} // namespace ui

namespace {

class OLOnboardingTaskDetailsViewController final : public OLViewController {
public:
    explicit OLOnboardingTaskDetailsViewController(std::shared_ptr<OLOnboardingTaskViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

private:
    QWidget* loadView() override
    {
        const ui::OLOnboardingTaskDetailsView view;
        const OLOnboardingTaskRepresentation task(*m_viewModel);
        view.image->setIcon(task.image);
        view.image->setHidden(task.image.isNull());
        view.taskTitle->setText(task.title);
        view.details->setText(task.details);
        view.taskButton->setEnabled(task.url.has_value());
        if (task.url)
            onClick(view.taskButton, [this, url = *task.url] { taskAction(url); });
        return view.root;
    }

    void taskAction(const QUrl& url)
    {
        Desktop::current().openURL(url);
        m_viewModel->trackTaskDetailButtonClick();
    }

    const std::shared_ptr<OLOnboardingTaskViewModel> m_viewModel;
};

} // namespace

OLOnboardingTaskViewController::OLOnboardingTaskViewController(std::shared_ptr<OLOnboardingTaskViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

QWidget* OLOnboardingTaskViewController::loadView()
{
    const ui::OLOnboardingTaskView view;
    const auto taskRepresentation = [this] { return OLOnboardingTaskRepresentation(*m_viewModel); };
    bind(view.root, taskRepresentation, [view](const OLOnboardingTaskRepresentation& task) {
        view.stateImage->setIcon(task.stateImage);
        view.stateImage->setAccessibleName(task.stateText);
        view.taskTitle->setText(task.title);
        view.summary->setText(task.summary);
        view.taskButton->setAccessibleDescription(task.title);
    });
    bindVisible(view.line, showLine);
    onClick(view.taskButton, [this, sender = view.taskButton] { taskAction(sender); });
    return view.root;
}

void OLOnboardingTaskViewController::taskAction(QWidget* sender)
{
    const auto popover = make<OLPopover>(make<OLOnboardingTaskDetailsViewController>(m_viewModel));
    popover->showRelativeToRect({}, sender, Qt::RightEdge);
    m_viewModel->state.request(OLOnboardingTaskState::Completed);
    m_viewModel->trackTaskOverviewButtonClick();
}

} // namespace ol
