#pragma once

#include "foundation/Callback.h"

#include <memory>

namespace ol {

class OLWebChatInformUserViewModel;
class OLWebChatViewModel;

class OLWebChatStartupDelegate {
public:
    virtual ~OLWebChatStartupDelegate() = default;

    virtual void
    chatDidStartWithWebChatViewModel(std::shared_ptr<OLWebChatViewModel> webChatViewModel,
                                     std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel) = 0;
};

/// Starts chats, and hands each to its delegate, at once or later.
class OLWebChatStartupViewModel {
public:
    virtual ~OLWebChatStartupViewModel() = default;

    /// From now on the delegate hears of chats, whoever starts them.
    virtual void registerChatListener() = 0;
    /// Starts the user's chat without waiting for a message.
    virtual void triggerChat() = 0;

    std::weak_ptr<OLWebChatStartupDelegate> delegate;
};

struct OLWebChatStartupViewModelFactory {
    Callback<std::shared_ptr<OLWebChatStartupViewModel>()> newWebChatStartupViewModel;
};

} // namespace ol
