#pragma once

#include "view_models/dialogs/web_chat/OLWebChatInformUserViewModel.h"
#include "view_models/dialogs/web_chat/OLWebChatViewModel.h"

#include <memory>

class QWidget;

namespace ol {

class OLInvitationSelectViewControllerFactory;

/// What every controller that shows a chat does for it: file panels, invitations and errors. Coming forward and
/// closing are left to the controller, which also makes itself the delegate of the two view models.
class WebChatHost : public OLWebChatDelegate, public OLWebChatInformUserDelegate {
public:
    /// Without a factory nobody can be invited.
    explicit WebChatHost(std::shared_ptr<OLInvitationSelectViewControllerFactory> invitationFactory);

    void selectFilesToSendWithResponseCallback(FilesCallback callback) override;
    void selectFilesToAttachWithResponseCallback(AttachmentCallback callback) override;
    void inviteContactToChatWithExcludedIds(const QList<quint64>& excludedIds, ContactsCallback callback) override;
    void revealInFinderWithUrl(const QUrl& url) override;
    void requestUserAttention() override;
    void playIncomingMessageReceivedSound() override {}

    void handleErrorWithError(OLWebChatInformUserError error, int number) override;

protected:
    /// The window on which the panel for files to send is a sheet. With null it stands free.
    virtual QWidget* chatWindow() = 0;

private:
    const std::shared_ptr<OLInvitationSelectViewControllerFactory> m_invitationFactory;
};

} // namespace ol
