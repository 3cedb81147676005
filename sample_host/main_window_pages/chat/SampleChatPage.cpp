/*
 * Connects one web chat to the page and to the unread badge. Each factory call makes a new view
 * model, but all of them share that chat. The sign-in state reaches the chat through Startup, as
 * `canChat`, and UnreadCount reads it from there.
 */
#include "sample_host/main_window_pages/chat/SampleChatPage.h"

#include "foundation/MainQueue.h"
#include "foundation/Object.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"

namespace ol::sample {
namespace {

using Chat = std::shared_ptr<SampleWebChat>;

class Startup final : public Object, public OLWebChatStartupViewModel {
public:
    Startup(Chat chat, Reader<bool> isLoggedIn)
        : m_chat(std::move(chat))
        , m_isLoggedIn(std::move(isLoggedIn))
    {
    }

    void registerChatListener() override
    {
        // `canChat` follows the sign-in state only from this call on, not from construction.
        observe(this, m_isLoggedIn, [this](bool isSignedIn) { m_chat->canChat.set(isSignedIn); });
    }

    void triggerChat() override
    {
        // The page hears of the chat after its call has returned. It is looked up at that moment,
        // so a page that has gone by then is skipped.
        dispatchAsync(this, [this] {
            if (const auto page = delegate.lock())
                page->chatDidStartWithWebChatViewModel(m_chat, m_chat->informUserViewModel);
        });
    }

private:
    const Chat m_chat;
    const Reader<bool> m_isLoggedIn;
};

class UnreadCount final : public Object, public OLUnreadChatMessageCountViewModel {
public:
    explicit UnreadCount(Chat chat)
        : m_chat(std::move(chat))
    {
    }

private:
    void didConstruct() override
    {
        observe(
            this, [this] { return m_chat->canChat() ? m_chat->unreadCount() : 0; },
            [this](int count) {
                // There is a single chat, so any unread messages make one conversation: 5 unread
                // give 5, 1 and "5", while none give 0, 0 and an empty text.
                unreadChatMessagesCount.set(uint(count));
                unreadChatConversationCount.set(count > 0 ? 1 : 0);
                unreadChatMessagesCountString.set(count > 0 ? QString::number(count) : QString());
            });
    }

    const Chat m_chat;
};

} // namespace

OLMainWindowChatViewModelComposition chatViewModelComposition(const Chat& chat, const Reader<bool>& isLoggedIn)
{
    return {.webChatStartupViewModelFactory = {[chat, isLoggedIn] { return make<Startup>(chat, isLoggedIn); }},
            .unreadChatMessageCountViewModelFactory = {[chat] { return make<UnreadCount>(chat); }}};
}

} // namespace ol::sample
