/*
 * Builds the sidebar page for connecting to a customer's device and for inviting a customer by
 * text message. The factory collects the view models and gives up if one is missing; the page then
 * loads its widgets, starts the panel behind the identifier box and binds both to the view models.
 * A connection goes from the button or the Return key through that panel, which supplies the
 * identifier, to the outgoing view model. The popover that points at the invite button is tracked
 * by a weak pointer, so that it can be moved or closed later.
 */
#include "main_window_pages/vantor/OLMainWindowVantorViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLPopover.h"
#include "dialogs/sms_invitation/SMSPromotePopoverViewController.h"
#include "foundation/Addresses.h"
#include "foundation/MainQueue.h"
#include "main_window_pages/ConnectionControls.h"
#include "main_window_pages/PageTexts.h"
#include "main_window_pages/StatusPage.h"
#include "main_window_pages/recent_partners/OLMRUPanel.h"
#include "main_window_pages/vantor/OLMainWindowVantorView.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "ui_base/message_boxes/PresentErrorIfAny.h"

namespace ol {
namespace {

// The values are passed on as plain numbers, so `Video` asks for topic 1 and `Product` for topic
// 2; renumbering them would open other topics.
enum class HelpTopic { Video = 1, Product = 2 };

QUrl helpTopic(HelpTopic topic)
{
    return Addresses::current().helpTopic(int(topic));
}

void openHelpTopic(HelpTopic topic)
{
    Desktop::current().openURL(helpTopic(topic));
}

class OLMainWindowVantorViewController final : public StatusPage {
public:
    // The base class is constructed before `m_viewModel`, so `badgeText` may only be called once
    // construction is over; it reads the view model anew at each call.
    OLMainWindowVantorViewController(std::shared_ptr<OLMainWindowVantorViewModel> viewModel,
                                     std::shared_ptr<OLMainWindowRCOutgoingViewModel> rcOutgoingViewModel,
                                     std::shared_ptr<OLSessionCodeInvitationViewModel> invitationViewModel,
                                     std::shared_ptr<OLMRUPanelControllerFactory> mruPanelControllerFactory,
                                     const OLMainWindowVantorViewControllerFactory::Inputs& inputs)
        : StatusPage({.title = L10nGlobal::IDS_TABPAGE_VANTOR,
                      .identifier = OLMainWindowTabIdentifierVantor,
                      .sortOrder = 600,
                      .image = icon(u"vantor_24"_s),
                      .badgeText = [this] { return m_viewModel->showUnseenBadge() ? u"★"_s : QString(); }},
                     inputs.mainWindowStatusViewControllerFactory)
        , m_viewModel(std::move(viewModel))
        , m_rcOutgoingViewModel(std::move(rcOutgoingViewModel))
        , m_sessionCodeSMSInviteViewModel(std::move(invitationViewModel))
        , m_mruPanelControllerFactory(std::move(mruPanelControllerFactory))
        , m_plUtils(inputs.plUtils)
    {
    }

    ~OLMainWindowVantorViewController() override
    {
        // The panel is made in `viewDidLoad`, so it is null here if the page was never loaded.
        if (m_mruPanelController)
            m_mruPanelController->cleanupMRU();
        closeInvitePopover();
    }

    // Selecting the page reports it as seen to the same view model that decides on the badge.
    void sidebarItemDidSelect() override { m_viewModel->markAsSeen(); }

private:
    using Self = OLMainWindowVantorViewController;

    QWidget* loadContent() override
    {
        // `viewDidLoad` and the popover code use `m_view`, so this has to run before them.
        m_view = std::make_unique<ui::OLMainWindowVantorView>(helpTopic(HelpTopic::Video));
        return m_view->root;
    }

    void viewDidLoad() override
    {
        StatusPage::viewDidLoad();
        m_mruPanelController =
            m_mruPanelControllerFactory->newMRUPanelControllerWithMruComboBox(m_view->idComboBox, view());
        m_mruPanelController->initializeMRU();

        const OLMainWindowRCOutgoingViewModel& outgoing = *m_rcOutgoingViewModel;
        bindConnectButton(*this, m_view->connectButton, m_view->progress, outgoing);
        bindEnabled(m_view->idComboBox, outgoing.rcOutgoingConnectionControlsEnabled);
        onClick(m_view->connectButton, &Self::toggleConnect);
        // The check matters because `toggleConnect` also aborts: without it, Return pressed during
        // a connection attempt would cancel that attempt.
        onReturn(m_view->idComboBox->lineEdit(), [this] {
            if (canStartConnection(*m_rcOutgoingViewModel))
                toggleConnect();
        });

        // The address that the signal carries is ignored; the topic is looked up again when the
        // link is activated.
        on(m_view->infoTextField, &QLabel::linkActivated, [] { openHelpTopic(HelpTopic::Video); });
        onClick(m_view->productLink, [] { openHelpTopic(HelpTopic::Product); });

        bindHidden(m_view->invitation, m_sessionCodeSMSInviteViewModel->inviteButtonHidden);
        onClick(m_view->inviteButton, &Self::inviteToServiceCase);
        // The button may become available while the page is already showing, so a change is
        // followed here as well as in `viewDidAppear`.
        observeChanges(this, m_sessionCodeSMSInviteViewModel->inviteButtonHidden, &Self::promoteInvitation);
        on(Application::shared(), &Application::didChangeScreenParameters, &Self::screenDidChange);
    }

    void viewDidAppear() override
    {
        StatusPage::viewDidAppear();
        promoteInvitation();
    }

    // One button serves both ways: it aborts while a connection is being made, and starts one
    // otherwise. The identifier comes from the panel through a callback, so it is `connectTo` that
    // starts the connection.
    void toggleConnect()
    {
        if (m_rcOutgoingViewModel->connectingRemoteControl()) {
            m_rcOutgoingViewModel->abortOutgoingConnection();
            return;
        }
        const auto connectTo = [this](const QString& identifier) {
            m_rcOutgoingViewModel->connectRemoteControlWithId(identifier, errorSheetCompletion(),
                                                              OLConnectionInitiator::Page);
        };
        m_mruPanelController->connectionStringWithCallback(weakCallback(this, connectTo),
                                                           OLConnectionMode::RemoteControl);
    }

    void inviteToServiceCase()
    {
        m_sessionCodeSMSInviteViewModel->smsPopoverDidShow();
        closeInvitePopover();

        // This may be called on any thread, and the dialog that it opens blocks.
        const auto didCreate = [weakPage = weakFrom(this)](const std::optional<QString>& serviceCaseID) {
            // The service case ID is copied into the queued call, and the page is locked only when
            // that call runs. If the page has gone by then, or there is no ID, nothing opens.
            // Otherwise the locked pointer keeps the page alive for as long as the dialog blocks.
            dispatchAsync([weakPage, serviceCaseID] {
                if (const auto page = weakPage.lock(); page && serviceCaseID)
                    page->m_plUtils->inviteToServiceCaseBySMSWithServiceCaseId(*serviceCaseID,
                                                                               OLPListServiceCaseTypes::Vantor);
            });
        };
        m_sessionCodeSMSInviteViewModel->createServiceCaseWithServiceCaseCreatedCallback(didCreate,
                                                                                         presentingErrorIfAny());
    }

    void promoteInvitation()
    {
        // On a later turn, when the button that the popover points at has found its place.
        dispatchAsync(this, [this] {
            // The conditions are read inside the queued call, as the button may have been hidden
            // or the page taken out of its window since it was queued.
            const OLSessionCodeInvitationViewModel& invitation = *m_sessionCodeSMSInviteViewModel;
            if (invitation.inviteButtonHidden() || invitation.smsPromoteHidden() || !window())
                return;
            // Both triggers can queue a call, so the earlier popover is closed before its pointer
            // is overwritten; otherwise it could no longer be reached from here.
            closeInvitePopover();
            const auto popover = SMSPromotePopoverViewController::newPopover(m_sessionCodeSMSInviteViewModel);
            // The member is weak, so the local `popover` has to hold the object until it has been
            // shown.
            m_invitePopover = popover;
            pointAtInviteButton(*popover);
        });
    }

    void screenDidChange()
    {
        // A popover that has been released or is no longer shown is left alone, so a screen change
        // cannot bring it back.
        if (const auto popover = m_invitePopover.lock(); popover && popover->isShown())
            pointAtInviteButton(*popover);
    }

    void pointAtInviteButton(OLPopover& popover)
    {
        popover.showRelativeToRect({}, m_view->inviteButton, Qt::RightEdge);
    }

    void closeInvitePopover() { closeIfOpen(m_invitePopover); }

    const std::shared_ptr<OLMainWindowVantorViewModel> m_viewModel;
    const std::shared_ptr<OLMainWindowRCOutgoingViewModel> m_rcOutgoingViewModel;
    const std::shared_ptr<OLSessionCodeInvitationViewModel> m_sessionCodeSMSInviteViewModel;
    const std::shared_ptr<OLMRUPanelControllerFactory> m_mruPanelControllerFactory;
    const std::shared_ptr<OLPLUtils> m_plUtils;

    std::unique_ptr<ui::OLMainWindowVantorView> m_view;
    std::shared_ptr<OLMRUPanel> m_mruPanelController;
    std::weak_ptr<OLPopover> m_invitePopover;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowVantorViewControllerFactory::newSidebarItemViewController()
{
    auto recent = m_inputs.viewModel.mruRemoteControlViewModelFactory.newMRURemoteControlViewModelWithDiscoveryItemName(
        L10nGlobal::IDS_MRU_NEARBY);
    auto viewModel = m_inputs.mainWindowVantorViewModelFactory.newMainWindowVantorViewModel();
    auto outgoing = m_inputs.viewModel.rcOutgoingViewModelFactory.newMainWindowRCOutgoingViewModel();
    auto invitation = m_inputs.sessionCodeInviteViewModelFactory.newSessionCodeInvitationViewModel();
    // The page uses its view models without testing them for null, so no page is made unless all
    // of them exist. The test comes before the moves below, which leave these pointers empty.
    if (!recent || !viewModel || !outgoing || !invitation)
        return nullptr;

    auto panelFactory = make<OLMRUPanelControllerFactoryImpl>(std::move(recent), m_inputs.accountPictureLoaderFactory,
                                                              m_inputs.discoveryMediator);
    return make<OLMainWindowVantorViewController>(std::move(viewModel), std::move(outgoing), std::move(invitation),
                                                  std::move(panelFactory), m_inputs);
}

} // namespace ol
