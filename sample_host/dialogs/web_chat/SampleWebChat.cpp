/*
 * Runs a chat without a server: a local HTML page shows the conversation, and the view model keeps
 * it and plays the partner. The page calls in through ChatPage, which hands each call to
 * SampleWebChat::handlePageCall; messages go back out through post, which records them and has the
 * page draw them. When it loads, the page asks once for the whole conversation, so the record and
 * the drawn messages have the same form. File pickers, invitations and attention requests go
 * through the window's delegate.
 */
#include "sample_host/dialogs/web_chat/SampleWebChat.h"

#include "core_ui/desktop/Desktop.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {

namespace {

// Counts the user and the partner too, so three more people can be invited.
constexpr int memberLimit = 5;
constexpr std::chrono::milliseconds replyTime(1500);

// The script reaches elements by their id as global names, such as messages, form and partner, so
// renaming an id breaks it. Message text is appended as a string and so is never parsed as HTML. A
// file is tested against undefined because the first one has the number 0. The link's handler
// returns false to keep the page from following the link. Attach is a plain button, as it would
// otherwise submit the form.
constexpr auto Body = R"html(
<style>
  body { display: flex; flex-direction: column; }
  header, form { padding: 12px 16px; background: var(--surface); }
  header { border-bottom: 1px solid var(--border); }
  form { border-top: 1px solid var(--border); }
  #messages { padding: 16px; overflow-y: auto; }
  #messages > * { max-width: 75%; padding: 8px 12px; border-radius: 10px; }
  .theirs { align-self: flex-start; background: var(--surface); border: 1px solid var(--border); }
  .mine { align-self: flex-end; background: var(--selection); }
  .notice { align-self: center; color: var(--secondary); }
  img { display: block; max-width: 100%; margin-bottom: 4px; border-radius: 6px; }
</style>
<header class="row">
  <h2 id="partner" class="grow"></h2>
  <button onclick="host.call('sendFiles')">Send files</button>
  <button id="invite" onclick="host.call('invite')" hidden>Invite</button>
</header>
<div id="messages" class="column grow" role="log"></div>
<form id="form" class="row">
  <button type="button" onclick="host.call('attach')">Attach</button>
  <input id="text" class="grow" placeholder="Write a message" aria-label="Message" autocomplete="off">
  <button class="accent">Send</button>
</form>
<script>
  const element = (tag, properties) => Object.assign(document.createElement(tag), properties);
  function showMessage({ kind, text, file, thumbnail }) {
    const bubble = element("p", { className: kind });
    if (thumbnail)
      bubble.append(element("img", { src: "data:image/png;base64," + thumbnail, alt: "" }));
    const reveal = () => { host.call("reveal", file); return false; };
    bubble.append(file === undefined ? text : element("a", { href: "#", textContent: text, onclick: reveal }));
    messages.append(bubble);
    bubble.scrollIntoView();
  }
  form.onsubmit = event => {
    event.preventDefault();
    host.call("send", text.value);
    form.reset();
  };
  host.call("conversation").then(conversation => {
    partner.textContent = conversation.partner;
    invite.hidden = !conversation.offersInvitations;
    conversation.messages.forEach(showMessage);
  });
</script>
)html";

class ChatPage final : public OLWebViewDataSource {
public:
    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override
    {
        return answer(name, arguments);
    }

    // Has to be set before the page makes its first call, as handlePageCall uses it without a
    // test.
    Callback<QVariant(const QString&, const QVariantList&)> answer;
};

// The keys are the names that showMessage takes apart in the page, and the kind becomes the CSS
// class of the bubble: theirs, mine or notice.
QVariantMap message(const QString& kind, const QString& text)
{
    return {{u"kind"_s, kind}, {u"text"_s, text}};
}

} // namespace

SampleWebChat::SampleWebChat(QString partnerName)
    : m_partnerName(outsideText(std::move(partnerName)))
    , m_messages{message(u"theirs"_s, u"Hello! I hear that the printer is acting up again."_outside),
                 message(u"mine"_s, u"Yes, every page comes out blank since this morning."_outside),
                 message(u"theirs"_s, u"Can you send me a photo of its display?"_outside)}
{
    canChat.set(true);
}

void SampleWebChat::didConstruct()
{
    const auto page = make<ChatPage>();
    // The view model holds the page object, so the way back goes through weakCallback; a strong
    // reference would have the two keep each other alive.
    page->answer = weakCallback(this, &SampleWebChat::handlePageCall);
    page->content.set(WebContent{.html = samplePage(u"Chat with %1"_s.arg(m_partnerName), QString::fromUtf8(Body))});
    webViewDataSource = page;
}

void SampleWebChat::receive(const QString& text)
{
    post(message(u"theirs"_s, text));
    // A message that comes while the window is key counts as read: it is posted, but there is no
    // count, sound or call for attention.
    if (m_isKey)
        return;

    unreadCount.set(unreadCount.get() + 1);
    if (const auto host = delegate.lock()) {
        host->playIncomingMessageReceivedSound();
        host->requestUserAttention();
    }
}

void SampleWebChat::windowDidChangeKey(bool isKey)
{
    m_isKey = isKey;
    if (isKey)
        unreadCount.set(0);
}

QVariant SampleWebChat::handlePageCall(const QString& name, const QVariantList& arguments)
{
    // Answered before the delegate is looked up, so the page can fill itself even when there is
    // none. The other calls are ignored without a delegate.
    if (name == u"conversation")
        return QVariantMap{
            {u"partner"_s, m_partnerName}, {u"messages"_s, m_messages}, {u"offersInvitations"_s, offersInvitations}};

    const auto host = delegate.lock();
    if (!host)
        return {};

    // The text is trimmed first, so a message of spaces is neither posted nor answered. The
    // partner's reply comes 1.5 seconds later through receive, and counts as unread if the user
    // has left the window by then.
    if (const QString text = arguments.value(0).toString().trimmed(); name == u"send" && !text.isEmpty()) {
        post(message(u"mine"_s, text));
        m_reply.start(this, replyTime, [this] { receive(u"Thanks. Give me a moment to look into that."_outside); });
    } else if (name == u"sendFiles") {
        host->selectFilesToSendWithResponseCallback(answeredOnce(weakCallback(this, [this](const QList<QUrl>& files) {
            for (const QUrl& file : files)
                postFile(file, std::nullopt);
        })));
    } else if (name == u"attach") {
        host->selectFilesToAttachWithResponseCallback(weakCallback(this, &SampleWebChat::postFile));
    } else if (name == u"invite") {
        host->inviteContactToChatWithExcludedIds(m_invitedIds,
                                                 answeredOnce(weakCallback(this, &SampleWebChat::addMembers)));
    } else if (const QUrl file = m_files.value(arguments.value(0).toInt()); name == u"reveal" && !file.isEmpty()) {
        host->revealInFinderWithUrl(file);
    }
    return {};
}

void SampleWebChat::post(const QVariantMap& message)
{
    // The record is what a page gets when it asks for the conversation, so a message that was only
    // sent to the page would be lost on a reload.
    m_messages.append(message);
    webViewDataSource->callPageFunction(u"showMessage"_s, {message});
}

// The page knows a file only by its number, so it can have no other revealed.
void SampleWebChat::postFile(const QUrl& file, const std::optional<QByteArray>& thumbnailPng)
{
    QVariantMap entry = message(u"mine"_s, file.fileName());
    // The number is the file's index in m_files, so it has to be taken before the append below:
    // the first file gets 0, the second 1.
    entry.insert(u"file"_s, int(m_files.size()));
    if (thumbnailPng)
        entry.insert(u"thumbnail"_s, QString::fromLatin1(thumbnailPng->toBase64()));
    m_files.append(file);
    post(entry);
}

void SampleWebChat::addMembers(const QList<quint64>& accountIds)
{
    // The 2 stands for the user and the partner. With two people invited the room is 5 - 2 - 2 =
    // 1, so choosing two more is refused as a whole, with 1 reported as what remains. Once three
    // are invited the room is 0, and the error names the limit of 5 instead.
    const int room = memberLimit - 2 - int(m_invitedIds.size());
    if (accountIds.size() <= room) {
        m_invitedIds += accountIds;
        post(message(u"notice"_s, u"%1 people are in this chat now."_s.arg(2 + m_invitedIds.size())));
    } else if (const auto informer = informUserViewModel->delegate.lock()) {
        if (room == 0)
            informer->handleErrorWithError(OLWebChatInformUserError::MemberLimitReached, memberLimit);
        else
            informer->handleErrorWithError(OLWebChatInformUserError::MemberRemainingTillLimit, room);
    }
}

} // namespace ol::sample
