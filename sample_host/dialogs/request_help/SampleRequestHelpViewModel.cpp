/*
 * Simulates a support session that can be created, withdrawn and chatted in. The requests to
 * initialize, create and delete answer through respond(), changing the observables before they
 * call the completion handler. sessionActive also decides whether a chat can start.
 */
#include "sample_host/dialogs/request_help/SampleRequestHelpViewModel.h"

#include "dialogs/web_chat/OLWebChatWindowController.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/SampleWindowProtection.h"

namespace ol::sample {

SampleRequestHelpViewModel::SampleRequestHelpViewModel()
{
    sessionName.set(u"Mara Okafor"_outside);
    // Creating or deleting a session thus switches the chat on or off without either method
    // setting canStartChat itself.
    observe(this, sessionActive, [this](bool isActive) { canStartChat.set(isActive); });
}

void SampleRequestHelpViewModel::initializeSupportSessionWithCompletionHandler(
    Completion<OLInitializeSupportSessionError> completionHandler)
{
    respond(this, [this, completionHandler] {
        sessionInitialized.set(true);
        completionHandler({});
    });
}

void SampleRequestHelpViewModel::createNewSupportSessionWithName(
    const QString& name, const QString& description, Completion<OLCreateNewSupportSessionError> completionHandler)
{
    // The name and description are captured by copy, since the caller's references may be gone
    // when the answer runs.
    respond(this, [=, this] {
        // A name of spaces alone counts as missing. Nothing is remembered then, and no number is
        // used up.
        if (name.trimmed().isEmpty()) {
            completionHandler(tl::unexpected(OLCreateNewSupportSessionError::Failed));
            return;
        }
        remember(name, description);
        // The first session is s41-908-527 and the next s41-908-528. The identifier is set before
        // sessionActive, so whoever observes the activation can already read it.
        sessionIdentifier.set(u"s41-908-%1"_s.arg(m_nextNumber++));
        sessionActive.set(true);
        completionHandler({});
    });
}

void SampleRequestHelpViewModel::deleteSessionWithCompletionHandler(
    Completion<OLDeleteSupportSessionError> completionHandler)
{
    respond(this, [this, completionHandler] {
        // Starting from three, the fourth withdrawal is refused, and the session stays active with
        // its identifier.
        if (withdrawalsLeft == 0) {
            completionHandler(tl::unexpected(OLDeleteSupportSessionError::TooManyDeleted));
            return;
        }
        --withdrawalsLeft;
        sessionActive.set(false);
        sessionIdentifier.set({});
        completionHandler({});
    });
}

void SampleRequestHelpViewModel::cancelWithName(const QString& name, const QString& description)
{
    remember(name, description);
}

void SampleRequestHelpViewModel::startChat()
{
    // The pointer is weak, so this view model does not keep the chat window alive. While the
    // window exists it is shown again; after that a new one is made with a new chat.
    auto window = m_chatWindow.lock();
    if (!window) {
        const auto chat = make<SampleWebChat>();
        chat->offersInvitations = false;
        m_chatWindow = window =
            make<OLWebChatWindowController>(chat, chat->informUserViewModel, make<SampleGrabbing>(), nullptr);
        window->setInstance(window);
    }
    window->showWindow();
}

void SampleRequestHelpViewModel::remember(const QString& name, const QString& description)
{
    sessionName.set(name);
    sessionDescription.set(description);
}

} // namespace ol::sample
