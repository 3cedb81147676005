#include "partner_list/dialogs/OLPLUtilsImpl.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "dialogs/sms_invitation/OLSMSInviteParticipantsWindowController.h"
#include "partner_list/detail/OLPartnerListServiceCaseViewController.h"
#include "partner_list/dialogs/OLPLAssignServiceCaseViewController.h"
#include "partner_list/dialogs/OLPLPropertiesViewController.h"
#include "partner_list/dialogs/OLPartnerListAssignRemoteComputerWindowController.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/dialogs/OLPartnerListShareGroupViewController.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "partner_list/dialogs/SelectionLimitMessage.h"
#include "ui_base/invitation/OLInviteParticipantsWindowController.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace {

/// What the invitations to one kind of service case say.
struct InvitationWording {
    Text<> mailText;
    Text<2> sessionCodeFormat;
    Text<1> smsText;
    QString smsLogo;
};

std::optional<InvitationWording> wordingFor(OLPListServiceCaseTypes type)
{
    switch (type) {
    case OLPListServiceCaseTypes::RemoteControl:
        return {{IDS_INVITE_MESSAGE_REMOTE_CONTROL, IDS_URL_SESSIONCODE_P2, IDS_SMS_INVITE_MESSAGE_CORVEX_P1,
                 u"main_window/logo_corvex_compact"_s}};
    case OLPListServiceCaseTypes::Vantor:
        return {{IDS_INVITE_MESSAGE_VANTOR, IDS_URL_VANTOR_SESSIONCODE_P2, IDS_SMS_INVITE_MESSAGE_VANTOR_P1,
                 u"VantorIcon"_s}};
    }
    return std::nullopt;
}

/// What the window for a text message is made from.
struct SMSInvitation {
    SMSInvitation(const OLSMSInvitationViewModelFactory& factory, const QString& serviceCaseId,
                  OLPListServiceCaseTypes type)
        : viewModel(factory.newSMSInvitationViewModelWithServiceCaseID(serviceCaseId, type))
    {
        if (const auto wording = wordingFor(type)) {
            logo = ImageAsset{wording->smsLogo}.image();
            text = wording->smsText(QString(serviceCaseId).remove(u'-'));
        }
    }

    std::shared_ptr<OLSMSInviteParticipantsWindowController> newWindow(std::shared_ptr<OLMessageBoxFactory> boxes,
                                                                       Callback<void()> closeWindowCallback = {}) const
    {
        return make<OLSMSInviteParticipantsWindowController>(viewModel, logo, text, std::move(boxes),
                                                             std::move(closeWindowCallback));
    }

    /// Null if the host offers no text messages.
    std::shared_ptr<OLSMSInvitationViewModel> viewModel;
    QIcon logo;
    QString text;
};

} // namespace

OLPLUtilsImpl::OLPLUtilsImpl(std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                             std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                             std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                             OLMailInvitationViewModelFactory mailInvitationViewModelFactory,
                             OLSMSInvitationViewModelFactory smsInvitationViewModelFactory)
    : m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_plSelectionMediator(std::move(plSelectionMediator))
    , m_mailInvitationViewModelFactory(std::move(mailInvitationViewModelFactory))
    , m_smsInvitationViewModelFactory(std::move(smsInvitationViewModelFactory))
{
}

void OLPLUtilsImpl::showAssignServiceCaseWindowWithViewModel(std::shared_ptr<OLPLAssignServiceCaseViewModel> viewModel)
{
    if (viewModel)
        OLViewContainerWindowController::show(make<OLPLAssignServiceCaseViewController>(std::move(viewModel)));
}

void OLPLUtilsImpl::showAssignComputerWindowWithViewModel(
    std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> viewModel)
{
    if (!viewModel)
        return;
    showUntilClosed(make<OLPartnerListAssignRemoteComputerWindowController>(std::move(viewModel)));
}

void OLPLUtilsImpl::showPropertiesWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel)
{
    if (const auto form =
            OLPLPropertiesViewController::create(std::move(viewModel), m_messageBoxFactory, m_plSelectionMediator))
        OLViewContainerWindowController::show(form);
}

void OLPLUtilsImpl::showShareWindowWithViewModel(std::shared_ptr<OLPartnerListShareDataSource> viewModel)
{
    if (!viewModel)
        return;
    OLViewContainerWindowController::show(make<OLPartnerListShareGroupViewController>(
        std::move(viewModel), m_accountPictureLoaderFactory, m_messageBoxFactory));
}

void OLPLUtilsImpl::showCreateServiceCaseWindowWithCallback(Callback<void(OLPListServiceCaseTypes)> callback)
{
    OLViewContainerWindowController::show(make<OLPartnerListServiceCaseViewController>(std::move(callback)));
}

void OLPLUtilsImpl::showSelectionLimitExceededMessage(quint64 excess)
{
    showSelectionLimitMessage(*m_messageBoxFactory, excess);
}

void OLPLUtilsImpl::showSelectMachineDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel,
                                                               const QString& contactName)
{
    if (!viewModel)
        return;
    const auto picker = make<OLPartnerListSelectWithTitleViewController>(
        std::move(viewModel), m_accountPictureLoaderFactory, IDS_BUDDY_SELECT_MACHINE_DIALOG_TITLE,
        /*searchEnabled=*/false);
    picker->okButtonText.set(IDS_BUDDY_CHAT_MENU_CONNECT);
    picker->infoText.set(IDS_BUDDY_SELECT_MACHINE_DIALOG_DESC(contactName));
    picker->closeDialogOkayOnDoubleAction = true;
    make<OLViewContainerWindowController>(picker)->runModal();
}

void OLPLUtilsImpl::showSelectGroupDialogWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> viewModel)
{
    if (!viewModel)
        return;
    const auto picker = make<OLPartnerListSelectWithTitleViewController>(
        std::move(viewModel), m_accountPictureLoaderFactory, IDS_PLPOPUP_MULTISELECT_GROUP_TITLE,
        /*searchEnabled=*/false);
    picker->okButtonText.set(IDS_MOVE);
    picker->infoText.set(IDS_PLPOPUP_MULTISELECT_GROUP_DESCRIPTION);
    make<OLViewContainerWindowController>(picker)->runModal();
}

void OLPLUtilsImpl::inviteToServiceCaseWithServiceCaseId(const QString& serviceCaseId, const QString& customerEmail,
                                                         OLPListServiceCaseTypes serviceCaseType)
{
    const SMSInvitation sms(m_smsInvitationViewModelFactory, serviceCaseId, serviceCaseType);
    const auto wording = wordingFor(serviceCaseType);
    if (!wording)
        return;

    const auto mail = m_mailInvitationViewModelFactory.newServiceCaseInvitationViewModelWithPromptaidId({
        .promptaidId = serviceCaseId,
        .customerEmail = customerEmail,
        .caption = IDS_MAILTO_CAPTION_PARTNER,
        .defaultSubject = IDS_INVITATION_SUBJECT_REMOTE_CONTROL,
        .defaultText = wording->mailText,
        .sessionCodeFormatP2 = wording->sessionCodeFormat.format(),
    });
    if (!mail)
        return;

    OLInviteParticipantsWindowController::SMSInviteCallback inviteBySMS;
    if (sms.viewModel) {
        inviteBySMS = [weak = weak_from_this(),
                       sms](const std::shared_ptr<OLInviteParticipantsWindowController>& invitation) {
            if (const auto utils = weak.lock()) {
                const auto closeInvitation = weakCallback(invitation.get(), &OLDialogWindowController::closeDialogOK);
                invitation->window()->olBeginSheet(sms.newWindow(utils->m_messageBoxFactory, closeInvitation));
            }
        };
    }
    make<OLInviteParticipantsWindowController>(mail, inviteBySMS)->runModal();
}

void OLPLUtilsImpl::inviteToServiceCaseBySMSWithServiceCaseId(const QString& serviceCaseId,
                                                              OLPListServiceCaseTypes serviceCaseType)
{
    const SMSInvitation sms(m_smsInvitationViewModelFactory, serviceCaseId, serviceCaseType);
    if (sms.viewModel)
        sms.newWindow(m_messageBoxFactory)->runModal();
}

bool OLPLUtilsImpl::showConfirmDeleteMessage(const QString& message, const QString& buttonTitle)
{
    return confirm(IDS_BUDDY_DELETE_MSG_TITLE, message, buttonTitle);
}

bool OLPLUtilsImpl::shouldCloseServiceCaseWithServiceCaseName(const QString& serviceCaseName)
{
    return confirm(IDS_ORVALINK_TITLE, IDS_BUDDY_PROMPTAID_CLOSE_CONFIRMATION(serviceCaseName),
                   IDS_BUDDY_PROMPTAID_CLOSE);
}

bool OLPLUtilsImpl::confirm(const QString& title, const QString& message, const QString& buttonTitle) const
{
    const auto box = m_messageBoxFactory->newMessageBoxWithTitle(title, message);
    box->setDefaultButtonTitle(buttonTitle);
    box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
    return box->showMessageBoxModal() == MessageBoxResult::Default;
}

} // namespace ol
