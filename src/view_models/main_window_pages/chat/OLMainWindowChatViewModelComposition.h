/*
 * Declares the unread-message counters of the chat page and bundles the two factories from which
 * that page gets its view models.
 */
#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "view_models/dialogs/web_chat/OLWebChatStartupViewModel.h"

#include <QString>

#include <memory>

namespace ol {

class OLUnreadChatMessageCountViewModel {
public:
    virtual ~OLUnreadChatMessageCountViewModel() = default;

    /// The badge, such as "3" or "99+". Empty while everything has been read.
    Observable<QString> unreadChatMessagesCountString;
    // The plain number, for comparing or calculating: the string above may be capped, and "99+"
    // cannot be turned back into a count.
    Observable<uint> unreadChatMessagesCount;
    Observable<uint> unreadChatConversationCount;
};

struct OLUnreadChatMessageCountViewModelFactory {
    Callback<std::shared_ptr<OLUnreadChatMessageCountViewModel>()> newUnreadChatMessageCountViewModel;
};

// Holds factories, not view models, so nothing is created until one of the callbacks is invoked.
struct OLMainWindowChatViewModelComposition {
    OLWebChatStartupViewModelFactory webChatStartupViewModelFactory;
    OLUnreadChatMessageCountViewModelFactory unreadChatMessageCountViewModelFactory;
};

} // namespace ol
