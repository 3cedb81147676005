#include "sessions/connectors/AccessUserInteractions.h"

#include "session_base/interactions/ConnectorPrompts.h"
#include "sessions/connectors/ConnectorTexts.h"
#include "ui_base/ServeViewModel.h"

namespace ol {

using namespace L10nGlobal;

namespace {

class OLChangeDirectionUserInteractions : public ConnectorPrompts, public OLChangeDirectionConnectorDelegate {
public:
    using ConnectorPrompts::ConnectorPrompts;

    void confirmChangeDirectionWithDisplayName(const QString& displayName, int timerSeconds,
                                               Callback<void(bool)> replyCallback) override
    {
        const auto box =
            newQuestion(QString(IDS_ACCESS_CONFIRMFOR) + displayName, IDS_ACCESS_CONFIRMDIRCHANGE, replyCallback);
        box->setDefaultButtonTitle(IDS_SHOW_SCREEN);
        box->setAlternateButtonTitle(IDS_DENY);
        box->setTimerButton(MessageBoxResult::Alternate);
        box->setTimerSeconds(timerSeconds);
        // Without a countdown, Escape would find no button to press.
        box->setDismissesWithoutAnswer(true);
        m_confirmChangeDirectionMessageBox.show(box);
    }

    void changeDirectionDenied() override
    {
        m_changeDirectionDeniedMessageBox.show(
            newBox(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION, IDS_ACCESS_NOCONFIRMATION_TOCHANGESIDES));
    }

    void changeDirectionRestricted() override
    {
        m_directionChangeRestrictedMessageBox.show(
            newBox(IDS_PRESENTER_HANDOVER_CONFIRM, IDS_PRESENTER_HANDOVER_PARTNER_RESTRICTION_MEETING));
    }

private:
    MessageBoxSlot m_directionChangeRestrictedMessageBox{MessageBoxResult::Default};
    MessageBoxSlot m_changeDirectionDeniedMessageBox{MessageBoxResult::Default};
    MessageBoxSlot m_confirmChangeDirectionMessageBox{MessageBoxResult::Alternate};
};

class OLClientAccessControlsUserInteractions : public ConnectorPrompts, public OLClientAccessControlsConnectorDelegate {
public:
    using ConnectorPrompts::ConnectorPrompts;

    void waitForViewDesktopConfirmation() override
    {
        m_waitForConfirmationMessagebox.show(newBox(IDS_ACCESS_ACCESSCONTROL_CAPTION, IDS_ACCESS_WAITFORCONFIRMATION));
    }

    void confirmViewDesktopReplyWithDidConfirm(bool didConfirm) override
    {
        m_waitForConfirmationMessagebox.close();
        if (!didConfirm) {
            m_viewDesktopDeniedMessageBox.show(
                newBox(IDS_ACCESS_ACCESSCONTROL_CAPTION_CONFIRMATION, IDS_ACCESS_NOCONFIRMATION_TOVIEWDESKTOP));
        }
    }

    void noAccessControls() override
    {
        m_noAccessControlsMessageBox.show(
            newBox(IDS_PARTNER_HAS_OLD_VERSION_CAPTION, IDS_REMOTESUPPORT_PARTNER_OLD_VERSION));
    }

    void confirmLegacyViewDesktopWithReplyCallback(Callback<void(bool)> replyCallback) override
    {
        const auto box = newQuestion(IDS_PARTNER_HAS_OLD_VERSION_CAPTION, IDS_ACCESS_PARTNER_NOT_SUPPORTS_VIEWDESKTOP,
                                     replyCallback);
        box->setDefaultButtonTitle(IDS_CONTINUE);
        box->setAlternateButtonTitle(IDS_CANCEL);
        m_legacyConfirmViewDesktopMessageBox.show(box);
    }

private:
    MessageBoxSlot m_waitForConfirmationMessagebox{MessageBoxResult::Default};
    MessageBoxSlot m_viewDesktopDeniedMessageBox{MessageBoxResult::Default};
    MessageBoxSlot m_noAccessControlsMessageBox{MessageBoxResult::Default};
    MessageBoxSlot m_legacyConfirmViewDesktopMessageBox{MessageBoxResult::Alternate};
};

} // namespace

std::shared_ptr<OLUserInteractions> OLChangeDirectionUserInteractionsFactory::newUserInteraction()
{
    return serve<OLChangeDirectionUserInteractions>(m_viewModelFactory.newChangeDirectionConnectorViewModel(),
                                                    m_messageBoxFactory);
}

std::shared_ptr<OLUserInteractions> OLClientAccessControlsUserInteractionsFactory::newUserInteraction()
{
    return serve<OLClientAccessControlsUserInteractions>(m_viewModelFactory.newClientAccessControlsConnectorViewModel(),
                                                         m_messageBoxFactory);
}

} // namespace ol
