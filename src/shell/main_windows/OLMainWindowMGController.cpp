/*
 * Provides Meetgate's main window, from which a guest joins a meeting. The two fields and the join
 * button are bound to one view model, which also decides when joining is possible. A click passes
 * the identifier from that view model to its join call, and the outcome comes back through a weak
 * callback. The factory keeps what each new controller needs.
 */
#include "shell/main_windows/OLMainWindowMGController.h"

#include "core_ui/assets/Assets.h"
#include "shell/main_windows/ModuleWindowController.h"
#include "shell/main_windows/OLMainWindowMG.h"
#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"
#include "view_models/shell/main_windows/OLMainWindowMGViewModel.h"

namespace ol {

namespace {

class OLMainWindowMGController final : public ModuleWindowController {
public:
    OLMainWindowMGController(const std::shared_ptr<OLMainWindowMGViewModel>& viewModel,
                             std::shared_ptr<OLPreferencesMediator> preferencesMediator)
        : ModuleWindowController(viewModel, viewModel->customizationProperties, std::move(preferencesMediator))
        , m_viewModel(viewModel)
    {
    }

private:
    QWidget* loadWindow() override
    {
        m_view = std::make_unique<ui::OLMainWindowMG>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        ModuleWindowController::windowDidLoad();
        bindFrame(m_view->frame, L10nGlobal::IDS_MG_TITLE, icon(u"logo/meetgate"_s));
        bindInstructions(m_view->instructions, L10nGlobal::IDS_MG_INSTRUCTIONS);

        // The reference is captured by the label's binding below, so the join view model has to
        // remain in place for as long as that binding is in use.
        auto& join = *m_viewModel->joinMeetingViewModel;
        bindText(m_view->meetingId, join.meetingId);
        bindText(m_view->participantName, join.participantName);
        // An empty label from the view model gives the standard wording, so the button is not left
        // blank.
        bindText(m_view->joinButton, [&join] {
            const QString label = join.joinButtonLabel.get();
            return label.isEmpty() ? L10nGlobal::IDS_JOIN : label;
        });
        bindEnabled(m_view->joinButton, join.joinMeetingEnabled);
        onClick(m_view->joinButton, &OLMainWindowMGController::joinMeeting);
        window()->setDefaultButton(m_view->joinButton);
        // Puts the cursor in the identifier field, the first thing that a guest has to fill in.
        window()->makeFirstResponder(m_view->meetingId);
    }

    void windowWillClose() override { m_viewModel->terminateApp(); }

    void joinMeeting()
    {
        auto& join = *m_viewModel->joinMeetingViewModel;
        const QString meetingId = join.meetingId.get();
        // The callback is weak because the controller may be gone before the join call answers,
        // and a pending call should not keep it alive.
        join.joinMeeting(meetingId, {}, weakCallback(this, &OLMainWindowMeetingJoinResultHandler::handle));
    }

    const std::shared_ptr<OLMainWindowMGViewModel> m_viewModel;
    std::unique_ptr<ui::OLMainWindowMG> m_view;
};

} // namespace

OLMainWindowMGControllerFactory::OLMainWindowMGControllerFactory(
    std::shared_ptr<OLMainWindowMGViewModel> viewModel, std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : m_viewModel(std::move(viewModel))
    , m_preferencesMediator(std::move(preferencesMediator))
{
}

std::shared_ptr<OLWindowController> OLMainWindowMGControllerFactory::newWindowController()
{
    return make<OLMainWindowMGController>(m_viewModel, m_preferencesMediator);
}

} // namespace ol
