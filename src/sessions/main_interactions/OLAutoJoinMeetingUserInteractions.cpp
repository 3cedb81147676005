/*
 * Passes meetings named by its view model on to the join view model and sends the outcome to the
 * main window's result handler. The factory starts the view model only after the interaction has
 * been created.
 */
#include "sessions/main_interactions/OLAutoJoinMeetingUserInteractions.h"

#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"
#include "ui_base/ServeViewModel.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingJoinViewModel.h"

namespace ol {
namespace {

class OLAutoJoinMeetingUserInteractions final : public Object,
                                                public OLUserInteractions,
                                                public OLAutoJoinMeetingDelegate {
public:
    explicit OLAutoJoinMeetingUserInteractions(std::shared_ptr<OLAutoJoinMeetingViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    void joinWithMeetingId(const QString& meetingId, const std::optional<QString>& meetingPassword) override
    {
        // Without a join view model the request is dropped. A missing password is passed as an
        // empty string, so joinMeeting() cannot tell the two apart.
        if (const auto joinViewModel = m_viewModel->joinViewModel) {
            joinViewModel->joinMeeting(meetingId, meetingPassword.value_or(QString()),
                                       weakCallback(this, &OLMainWindowMeetingJoinResultHandler::handle));
        }
    }

private:
    const std::shared_ptr<OLAutoJoinMeetingViewModel> m_viewModel;
};

} // namespace

std::shared_ptr<OLUserInteractions> OLAutoJoinMeetingUserInteractionsFactory::newUserInteraction()
{
    const auto viewModel = m_viewModelFactory.newAutoJoinMeetingViewModel();
    auto interaction = serve<OLAutoJoinMeetingUserInteractions>(viewModel);
    // A null interaction may mean a null view model, so start() must stay behind this check.
    if (interaction)
        viewModel->start();
    return interaction;
}

} // namespace ol
