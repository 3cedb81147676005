#include "main_window_pages/meeting/OLMainWindowMeetingViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/windows/OLPopover.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/meetings/OLConferenceCallViewController.h"
#include "dialogs/meetings/OLScheduledMeetingEditWindowController.h"
#include "dialogs/meetings/OLScheduledMeetingListWindowController.h"
#include "foundation/CommonTexts.h"
#include "foundation/OLOSActivityManager.h"
#include "main_window_pages/StatusPage.h"
#include "main_window_pages/meeting/OLMainWindowMeetingView.h"
#include "shell_services/OLLoginMediator.h"
#include "shell_services/OLMainWindowMeetingJoinResultHandler.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"

namespace ol {
namespace {

using Inputs = OLMainWindowMeetingViewControllerFactory::Inputs;

void showCentered(OLWindowController& controller)
{
    controller.showWindow();
    controller.window()->center();
}

class OLMainWindowMeetingViewController final : public StatusPage {
public:
    OLMainWindowMeetingViewController(std::shared_ptr<OLMainWindowMeetingHostViewModel> hostMeetingViewModel,
                                      std::shared_ptr<OLMainWindowMeetingJoinViewModel> joinMeetingViewModel,
                                      std::shared_ptr<OLMRUMeetingViewModel> mruMeetingViewModel, const Inputs& inputs)
        : StatusPage({.title = L10nGlobal::IDS_TABPAGE_MEETING,
                      .identifier = OLMainWindowTabIdentifierMeeting,
                      .sortOrder = 300,
                      .image = icon(u"meeting_24"_s)},
                     inputs.mainWindowStatusViewControllerFactory)
        , m_hostMeetingViewModel(std::move(hostMeetingViewModel))
        , m_joinMeetingViewModel(std::move(joinMeetingViewModel))
        , m_mruMeetingViewModel(std::move(mruMeetingViewModel))
        , m_scheduledMeetingViewModelFactory(inputs.viewModel.scheduledMeetingViewModelFactory)
        , m_mailInvitationViewModelFactory(inputs.viewModel.mailInvitationViewModelFactory)
        , m_messageBoxFactory(inputs.messageBoxFactory)
        , m_loginMediator(inputs.loginMediator)
        , m_confCallViewControllerFactory(inputs.viewModel.conferenceCallViewModelFactory,
                                          inputs.viewModel.mailInvitationViewModelFactory)
    {
    }

    // The two windows close as their controllers are released.
    ~OLMainWindowMeetingViewController() override { closeConferenceCallPopover(); }

private:
    using Self = OLMainWindowMeetingViewController;

    QWidget* loadContent() override
    {
        m_view = std::make_unique<ui::OLMainWindowMeetingView>();
        bindHosting();
        bindJoining();
        return m_view->root;
    }

    void bindHosting()
    {
        const OLMainWindowMeetingHostViewModel& host = *m_hostMeetingViewModel;
        bindEnabled(m_view->presentationButton, host.hostMeetingsEnabled);
        bindEnabled(m_view->videoChatButton, host.hostMeetingsEnabled);
        bindEnabled(m_view->conferenceCallButton, host.phoneConferenceEnabled);
        bindEnabled(m_view->scheduleButton, host.configMeetingsEnabled);
        bindEnabled(m_view->myMeetingsButton, host.configMeetingsEnabled);

        onClick(m_view->presentationButton,
                [this] { m_hostMeetingViewModel->startPresentationMeeting(presentingErrorIfAny()); });
        onClick(m_view->videoChatButton, [this] { m_hostMeetingViewModel->startVideoChat(presentingErrorIfAny()); });
        onClick(m_view->conferenceCallButton, &Self::showConferenceCallInfo);
        onClick(m_view->scheduleButton, &Self::scheduleMeeting);
        onClick(m_view->myMeetingsButton, &Self::showMyMeeting);
    }

    void bindJoining()
    {
        OLMainWindowMeetingJoinViewModel& join = *m_joinMeetingViewModel;
        bindText(m_view->idComboBox, join.meetingId);
        bindText(m_view->participantName, join.participantName);
        bindEnabled(m_view->joinButton, join.joinMeetingEnabled);
        bindText(m_view->joinButton, [&join] {
            return join.joinButtonLabel().isEmpty() ? QString(L10nGlobal::IDS_JOIN) : join.joinButtonLabel();
        });
        observe(this, m_mruMeetingViewModel->itemList, &Self::showRecentMeetings);

        // Only the user's choice is heard, so going back to the first entry does not come round here again.
        on(m_view->idComboBox, &QComboBox::textActivated, &Self::comboBoxSelectionDidChange);
        onClick(m_view->joinButton, &Self::joinMeeting);
        for (QLineEdit* field : {m_view->idComboBox->lineEdit(), m_view->participantName})
            onReturn(field, [this] { m_view->joinButton->click(); });
    }

    void showRecentMeetings(const QStringList& identifiers)
    {
        QComboBox* box = m_view->idComboBox;
        box->clear();
        if (identifiers.isEmpty()) {
            box->addItem(QString());
        } else {
            box->addItems(identifiers);
            box->addItems({L10nGlobal::IDS_MRU_LINE_SEPARATOR, L10nGlobal::IDS_MRU_CLEAR_HISTORY});
            // Drawn as a line. It stays enabled, or an arrow key in the closed box would land on the command.
            box->setItemData(int(identifiers.size()), u"separator"_s, Qt::AccessibleDescriptionRole);
        }
        selectFirstEntry();
    }

    void selectFirstEntry()
    {
        m_view->idComboBox->setCurrentIndex(0);
        m_joinMeetingViewModel->meetingId.request(m_view->idComboBox->itemText(0));
    }

    void comboBoxSelectionDidChange(const QString& entry)
    {
        if (entry == QString(L10nGlobal::IDS_MRU_LINE_SEPARATOR))
            selectFirstEntry();
        else if (entry == QString(L10nGlobal::IDS_MRU_CLEAR_HISTORY))
            clearHistory();
    }

    void clearHistory()
    {
        // Before the question, so that the command's title never stands in the field as an identifier.
        selectFirstEntry();

        const auto question = m_messageBoxFactory->newMessageBoxWithTitle(L10nGlobal::IDS_CLEAR_ID_HISTORY_TITLE,
                                                                          L10nGlobal::IDS_CLEAR_ID_HISTORY_TEXT);
        question->setDefaultButtonTitleType(ButtonTitleType::Clear);
        question->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        if (question->showMessageBoxModal() == MessageBoxResult::Default)
            m_mruMeetingViewModel->removeAllEntries();
    }

    void joinMeeting()
    {
        m_joinMeetingViewModel->joinMeeting(m_view->idComboBox->currentText(), u""_s,
                                            weakCallback(this, &OLMainWindowMeetingJoinResultHandler::handle));
    }

    /// Asks a user who is not signed in to do so.
    bool requireAccount()
    {
        if (m_hostMeetingViewModel->isAccountLoggedIn())
            return true;
        m_loginMediator->logInWithReason(QString(L10nGlobal::IDS_MEETING_ACCOUNT_REQUIRED_SCHEDULED_MEETINGS));
        return false;
    }

    void scheduleMeeting() { showScheduleWindow(m_scheduledMeetingViewModelFactory.newScheduleMeetingViewModel()); }

    /// A window that is open already keeps the meeting that it has.
    void showScheduleWindow(const std::shared_ptr<OLScheduledMeetingEditViewModel>& meeting)
    {
        if (!requireAccount())
            return;
        if (!m_meetingScheduleController) {
            if (!meeting)
                return;
            m_meetingScheduleController = make<OLScheduledMeetingEditWindowController>(meeting);
            m_meetingScheduleController->setDidCloseCallback(
                weakCallback(this, [this] { m_meetingScheduleController.reset(); }));
        }
        showCentered(*m_meetingScheduleController);
    }

    void showMyMeeting()
    {
        if (!requireAccount())
            return;
        if (!m_meetingMyMeetingController) {
            auto list = m_scheduledMeetingViewModelFactory.newMeetingListViewModel();
            if (!list)
                return;
            m_meetingMyMeetingController = make<OLScheduledMeetingListWindowController>(
                std::move(list), m_scheduledMeetingViewModelFactory, m_mailInvitationViewModelFactory,
                weakCallback(this, &Self::showScheduleWindow));
        }
        showCentered(*m_meetingMyMeetingController);
    }

    void showConferenceCallInfo()
    {
        OLOSActivityManager::breadcrumbForAction(OLActivityAction::ShowConferenceCallInfo);
        closeConferenceCallPopover();
        if (auto content = m_confCallViewControllerFactory.newConferenceCallViewController()) {
            const auto popover = make<OLPopover>(std::move(content));
            m_conferenceCallPopover = popover;
            popover->showRelativeToRect({}, m_view->conferenceCallButton, Qt::BottomEdge);
        }
    }

    void closeConferenceCallPopover() { closeIfOpen(m_conferenceCallPopover); }

    const std::shared_ptr<OLMainWindowMeetingHostViewModel> m_hostMeetingViewModel;
    const std::shared_ptr<OLMainWindowMeetingJoinViewModel> m_joinMeetingViewModel;
    const std::shared_ptr<OLMRUMeetingViewModel> m_mruMeetingViewModel;
    const OLScheduledMeetingViewModelFactory m_scheduledMeetingViewModelFactory;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const std::shared_ptr<OLLoginMediator> m_loginMediator;
    OLConferenceCallViewControllerFactoryImpl m_confCallViewControllerFactory;

    std::unique_ptr<ui::OLMainWindowMeetingView> m_view;
    std::weak_ptr<OLPopover> m_conferenceCallPopover;
    std::shared_ptr<OLScheduledMeetingEditWindowController> m_meetingScheduleController;
    std::shared_ptr<OLScheduledMeetingListWindowController> m_meetingMyMeetingController;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowMeetingViewControllerFactory::newSidebarItemViewController()
{
    const OLMainWindowMeetingViewModelComposition& viewModel = m_inputs.viewModel;
    auto host = viewModel.hostMeetingViewModelFactory.newMainWindowMeetingHostViewModel();
    auto join = viewModel.joinMeetingViewModelFactory.newMainWindowMeetingJoinViewModel();
    auto recent = viewModel.mruMeetingViewModelFactory.newMRUMeetingViewModel();
    if (!host || !join || !recent)
        return nullptr;
    return make<OLMainWindowMeetingViewController>(std::move(host), std::move(join), std::move(recent), m_inputs);
}

} // namespace ol
