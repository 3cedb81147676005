#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <memory>
#include <optional>

namespace ol {

/// What a chat asks of the window or page that shows it. A request that the user cancels is not answered.
class OLWebChatDelegate {
public:
    using FilesCallback = Callback<void(const QList<QUrl>& files)>;
    using AttachmentCallback = Callback<void(const QUrl& file, const std::optional<QByteArray>& thumbnailPng)>;
    using ContactsCallback = Callback<void(const QList<quint64>& accountIds)>;

    virtual ~OLWebChatDelegate() = default;

    virtual void selectFilesToSendWithResponseCallback(FilesCallback callback) = 0;
    /// Answers once for each chosen file.
    virtual void selectFilesToAttachWithResponseCallback(AttachmentCallback callback) = 0;
    virtual void inviteContactToChatWithExcludedIds(const QList<quint64>& excludedIds, ContactsCallback callback) = 0;
    virtual void revealInFinderWithUrl(const QUrl& url) = 0;
    virtual void requestUserAttention() = 0;
    virtual void playIncomingMessageReceivedSound() = 0;
    /// Leaves the keyboard where it is.
    virtual void bringWindowToFront() = 0;
    virtual void navigateToChat() = 0;
    virtual void closeChat() = 0;
};

class OLWebChatViewModel {
public:
    virtual ~OLWebChatViewModel() = default;

    /// Whether the user is looking at the chat.
    virtual void windowDidChangeKey(bool isKey) = 0;
    virtual void windowDidChangeEffectiveAppearance(bool isDark) = 0;

    std::weak_ptr<OLWebChatDelegate> delegate;
    std::shared_ptr<OLWebViewDataSource> webViewDataSource;
    Observable<bool> canChat;
};

} // namespace ol
