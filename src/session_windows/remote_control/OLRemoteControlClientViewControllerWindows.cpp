#include "session_windows/remote_control/OLRemoteControlClientViewController.h"

#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/toolbar/OLToolbarItem.h"
#include "core_ui/windows/OLPopover.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/feedback/OLFeedbackWindowControllerFactory.h"
#include "foundation/CommonTexts.h"
#include "session_base/dialogs/OLConnectionInfoWindowController.h"
#include "session_base/dialogs/OLCustomQualityWindowController.h"
#include "session_base/dialogs/OLSessionCommentViewController.h"
#include "session_base/screen/OLClientView.h"
#include "session_base/screen/OLClientViewDebug.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "session_windows/remote_control/RemoteControlTexts.h"
#include "session_windows/remote_control/toolbar/OLRemoteControlToolbarController.h"
#include "shell_services/OLLoginMediator.h"
#include "ui_base/invitation/OLInvitationSelectViewControllerFactory.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

void OLRemoteControlClientViewController::fileTransfer()
{
    if (!composition())
        return;
    if (!m_fileTransferUIController) {
        m_fileTransferUIController = make<OLFileTransferUIController>(
            composition()->startupFTFactory, messageBoxFactory(), m_session.accountPictureLoaderFactory);
    }
    m_fileTransferUIController->showFileTransfer();
}

void OLRemoteControlClientViewController::viewQualityEditCustom()
{
    const auto quality =
        composition() ? composition()->customQualityViewModelFactory.newCustomQualityViewModel() : nullptr;
    if (quality && make<OLCustomQualityWindowController>(quality)->runModal() == DialogResult::OK)
        quality->applyCustomQuality();
}

void OLRemoteControlClientViewController::extrasConnectionInfo()
{
    if (!m_connectionInfoController) {
        const auto info =
            composition() ? composition()->connectionInfoViewModelFactory.newConnectionInfoViewModel() : nullptr;
        if (!info)
            return;
        const auto controller = make<OLConnectionInfoWindowController>(info);
        if (OLWindow* clientWindow = window())
            clientWindow->addChildWindow(controller->window());
        controller->setDidCloseCallback(weakCallback(this, &OLRemoteControlClientViewController::closeConnectionInfo));
        m_connectionInfoController = controller;
    }
    m_connectionInfoController->showWindow();
}

void OLRemoteControlClientViewController::closeConnectionInfo()
{
    const auto controller = std::exchange(m_connectionInfoController, nullptr);
    if (!controller)
        return;
    if (OLWindow* clientWindow = window())
        clientWindow->removeChildWindow(controller->window());
    controller->close();
}

void OLRemoteControlClientViewController::toolbarSessionComment()
{
    if (!m_sessionCommentPopover && composition())
        m_sessionCommentPopover =
            OLSessionCommentViewController::newPopover(composition()->sessionCommentViewModelFactory);
    if (m_sessionCommentPopover)
        showSessionCommentPopover();
}

void OLRemoteControlClientViewController::showSessionCommentPopover()
{
    const auto toolbar = toolbarController();
    if (auto* item =
            toolbar ? toolbar->findToolbarItemInToolbarWithIdentifier(ToolbarItem_Identifier_Comment) : nullptr)
        m_sessionCommentPopover->showRelativeToRect({}, item->anchorView(), Qt::BottomEdge);
}

void OLRemoteControlClientViewController::toolbarClientViewDebug()
{
    if (!isViewLoaded())
        return;
    const auto configuration = std::make_shared<OLClientViewDebugConfiguration>();
    clientView()->setClientViewDebugConfigurationSetter(
        std::make_shared<OLClientViewDebugConfigurationSetter>(configuration));
    m_clientViewDebugWindowController = make<OLClientViewDebugWindowController>(configuration);
    m_clientViewDebugWindowController->showWindow();
}

void OLRemoteControlClientViewController::openFeedbackWithType(OLFeedbackType type)
{
    showOnlyOne(m_feedbackWindowControllers[type], [this, type] {
        const auto& factory = m_session.feedbackWindowControllerFactory;
        return factory ? factory->newFeedbackWindowControllerWithFeedbackType(type) : nullptr;
    });
}

void OLRemoteControlClientViewController::extrasInviteToRemoteControl()
{
    if (!composition())
        return;
    if (!composition()->communicationViewModel->inviteParticipantEnabled()) {
        messageBoxFactory()
            ->newMessageBoxWithTitle(L10nGlobal::IDS_INFORMATION,
                                     L10nGlobal::IDS_INVITE_FOR_REMOTE_CONTROL_NOT_SUPPORTED_BY_SERVER)
            ->showMessageBoxModal();
        return;
    }
    if (const auto invitation = composition()->rcInvitationViewModelFactory.newRCInvitationViewModel())
        inviteWithViewModel(invitation);
}

void OLRemoteControlClientViewController::inviteWithViewModel(
    const std::shared_ptr<OLRCInvitationViewModel>& invitation)
{
    if (!invitation->isAccountLoggedIn()) {
        const auto retry = weakCallback(this, [this, invitation](bool signedIn) {
            if (signedIn)
                inviteWithViewModel(invitation);
        });
        if (m_session.loginMediator)
            m_session.loginMediator->logInWithReason(std::nullopt, window(), retry);
        return;
    }
    if (!m_session.invitationFactory || !window())
        return;

    const CommandCompletion showFailure = weakCallback(this, [this](const Result<>& result) {
        if (!result)
            messageBoxFactory()->newMessageBoxWithError(result.error())->showMessageBox();
    });
    const auto inviteAll = [invitation, showFailure](const OLInvitationSelectViewControllerFactory::Items& contacts) {
        for (const auto& contact : contacts)
            invitation->inviteSelectedContact(contact, showFailure);
    };
    if (const auto picker = m_session.invitationFactory->viewControllerForRemoteControlInvitation(
            inviteAll, invitation->excludedKestridIds()))
        window()->olBeginSheet(make<OLViewContainerWindowController>(picker));
}

} // namespace ol
