/*
 * Supplies view models for the main user interactions and, with each one, the buttons that make it
 * report something. A factory pairs a view model type with a function that runs for the new view
 * model and calls `offer` with a group, a title and an action on the delegate. Pressing the
 * button, or calling `cause` with its title, runs that action, and the interaction behind the
 * delegate shows its dialog, window or notification. Answers come back through callbacks that
 * mostly end in `outcome`, the line of text at the foot of the window. The account and the login
 * may both be null, so code that uses them checks first.
 */
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Addresses.h"
#include "foundation/Strings.h"
#include "sample_host/dialogs/creative/SampleCreativeViewModel.h"
#include "sample_host/dialogs/legacy_notification/SampleNotificationViewModel.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/dialogs/web_chat/SampleWebChat.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/sessions/outside_events/Offering.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/OutsideText.h"

namespace ol::sample {
namespace {

using Group = OutsideEvent::Group;

constexpr quint64 usersAccountId = 1000;

/// Puts `text` at the foot of the window when it is called.
Callback<void()> saying(SampleOutsideEvents& events, const QString& text)
{
    // The lambda holds a bare reference to `events`, so it is wrapped in a `weakCallback` on that
    // same object instead of being handed out as it is. `text` is copied, since the callback
    // outlives the call.
    return weakCallback(&events, [&events, text] { events.outcome.set(text); });
}

// Answers the two choices a person has after a failed synchronization. Both end in a text in
// `outcome`, and signing out also changes the shared login.
class SampleSynchronizationState : public OLPLSynchronizationStateViewModel {
public:
    // `events` is used only to build the two callbacks and is not kept. `login` may be null, for
    // an edition without an account.
    SampleSynchronizationState(SampleOutsideEvents* events, std::shared_ptr<SampleAccountLoginViewModel> login)
        : m_didRetry(saying(*events, u"The partner list is up to date again."_outside))
        , m_didSignOut(saying(*events, u"You have signed out."_outside))
        , m_login(std::move(login))
    {
    }

    // Goes through `respond`, while `logoutAccount` below acts and reports directly within the
    // call.
    void retrySynchronization() override { respond(m_didRetry); }

    void logoutAccount() override
    {
        // The login changes before the text is set, so whoever reacts to the text already finds
        // the account signed out. Without a login only the text appears.
        if (m_login)
            m_login->signOut();
        m_didSignOut();
    }

private:
    const Callback<void()> m_didRetry;
    const Callback<void()> m_didSignOut;
    const std::shared_ptr<SampleAccountLoginViewModel> m_login;
};

class SampleDiscoveryWindow : public Object, public OLDiscoveryWindowViewModel {
public:
    void requestDiscoveryWindow() override
    {
        // The delegate is locked inside the lambda, at the time of the answer, so one that has
        // gone by then is skipped.
        respond(this, [this] {
            if (const auto receiver = delegate.lock())
                receiver->showDiscoveryWindow();
        });
    }
};

/// A notification has the identifier of its case's item in the partner list.
class SampleServiceCaseNotifications : public OLPLServiceCaseNotificationViewModel {
public:
    void selectServiceCaseWithIdentifier(const std::optional<QString>& identifier) override
    {
        // Does nothing without a delegate or without an identifier. The identifier is the one that
        // `announceNewServiceCase` passed along with the notification, and it goes on unchanged to
        // the partner list.
        if (const auto receiver = delegate.lock(); receiver && identifier)
            receiver->selectServiceCaseInPartnerListWithIdentifier(*identifier);
    }
};

// Shared by the button "A chat starts" and by `triggerChat`, so both open the same kind of chat.
// Each call makes a new one.
void startChat(OLWebChatStartupDelegate& delegate)
{
    const auto chat = make<SampleWebChat>();
    // Set before the delegate receives the chat, so that a view built on it never sees the other
    // value.
    chat->offersInvitations = false;
    delegate.chatDidStartWithWebChatViewModel(chat, chat->informUserViewModel);
}

class SampleWebChatStartup : public OLWebChatStartupViewModel {
public:
    /// Chats come only from the button, which is offered in any case.
    void registerChatListener() override {}

    void triggerChat() override
    {
        // Opens the chat without touching `outcome`; only the button's action in
        // `webChatStartupViewModelFactory` reports there.
        if (const auto receiver = delegate.lock())
            startChat(*receiver);
    }
};

class SampleAutoJoinMeeting : public OLAutoJoinMeetingViewModel {
public:
    explicit SampleAutoJoinMeeting(std::shared_ptr<OLMainWindowMeetingJoinViewModel> join)
    {
        // `joinViewModel` is a member of the base class, so it is assigned here in the body and
        // cannot be in the initialiser list.
        joinViewModel = std::move(join);
    }

    /// The sample is never started by a meeting's link.
    void start() override {}
};

// Shows the prompt with a suggested user name, and reports the name that comes back, which the
// person may have changed. There are three results: not confirmed, confirmed, and confirmed with
// the credentials saved. `saveCredentials` counts only for a confirmed answer, which is why
// `confirmed` is tested first.
void askForProxyCredentials(SampleOutsideEvents& events, OLProxyAuthenticationDelegate& delegate)
{
    delegate.showProxyAuthenticationWithUsername(
        u"mokafor"_s, {}, u"proxy.example.com:3128"_s, u"Staff only"_s,
        answeredOnce(weakCallback(&events, [&events](const OLProxyAuthenticationResponse& response) {
            if (!response.confirmed)
                events.outcome.set(u"The proxy was given nothing."_s);
            else if (response.saveCredentials)
                events.outcome.set(u"The proxy let %1 in, and will not ask again."_s.arg(response.username));
            else
                events.outcome.set(u"The proxy let %1 in."_s.arg(response.username));
        })));
}

void announceNewServiceCase(SampleAccount& account, OLPLServiceCaseNotificationDelegate& delegate)
{
    // The case becomes a real entry of the account under "Service cases", so the notification has
    // something to select in the partner list. Each press adds another entry.
    const Entry serviceCase =
        account.add(AccountEntry::Kind::ServiceCase, u"Nils Berger"_outside, account.entryNamed(u"Service cases"_s));
    // The description must be set before the delegate is called, because its value is read there
    // as an argument. A later change would not reach the notification.
    serviceCase->description.set(u"The scanner no longer finds the shared folder."_outside);
    serviceCase->presence.set(OLPLItemIndicatorType::Online);
    delegate.showNotificationWithType(OLPLServiceCaseNotificationType::CreatedOnline, serviceCase->serviceCaseId,
                                      serviceCase->name(), serviceCase->description(), serviceCase->identifier);
}

// Each button of the box carries its own callback. The first two only leave a text in `outcome`;
// "Learn more" opens the website and leaves `outcome` as it was.
OLCreativeMessageBoxData trialOffer(SampleOutsideEvents& events)
{
    return {
        .title = u"Try meetings for your whole team"_s,
        .text = u"Host up to 25 people, with recording, free of charge for 30 days."_outside,
        .defaultButton = {u"Start the trial"_s, saying(events, u"Your trial has started."_outside)},
        .alternateButton = {u"Not now"_s, saying(events, u"The offer was put off."_outside)},
        .otherButton = {u"Learn more"_s, [] { Desktop::current().openURL(Addresses::current().website); }},
    };
}

} // namespace

SampleOutsideEvents::SampleOutsideEvents(std::shared_ptr<SampleAccount> account,
                                         std::shared_ptr<SampleAccountLoginViewModel> login)
    : m_account(std::move(account))
    , m_login(std::move(login))
{
}

// Works on a copy of the list and sets it once, so observers get the finished list and no state in
// between. A replaced event moves to the end: adding A to a list of A, B gives B, A.
void SampleOutsideEvents::add(OutsideEvent event)
{
    QList<OutsideEvent> offered = events();
    // `title` is a reader, so it is called to compare the texts as they stand now. The new event's
    // title is read once up front; those of the others are read as the list is searched.
    offered.removeIf([title = event.title()](const OutsideEvent& other) { return other.title() == title; });
    offered.append(std::move(event));
    events.set(std::move(offered));
}

// Runs the first event whose current title matches exactly. For a title that changes with its
// state, the caller has to pass the text that the button shows at that moment.
bool SampleOutsideEvents::cause(const QString& title)
{
    // Iterates over a copy, because the action may add events and so replace the list while the
    // loop still refers to one of its elements.
    for (const OutsideEvent& event : QList(events())) {
        if (event.title() == title) {
            event.cause();
            return true;
        }
    }
    return false;
}

// The pattern that the other factories follow: the function receives these events and the new view
// model, and the action receives the view model's delegate when the button is pressed.
OLProxyAuthenticationViewModelFactory SampleOutsideEvents::proxyAuthenticationViewModelFactory()
{
    return {offering<OLProxyAuthenticationViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Connection, u"Proxy prompt"_s, viewModel,
              [&self](auto& delegate) { askForProxyCredentials(self, delegate); });
    })};
}

OLLegacyStandaloneLoginViewModelFactory SampleOutsideEvents::legacyStandaloneLoginViewModelFactory()
{
    return {offering<OLLegacyStandaloneLoginViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Account, u"Sign-in expires"_s, viewModel, [&self](auto& delegate) {
            // Signs out before asking, so that the request meets a login that really is signed
            // out. Without a login the question is still asked.
            if (self.m_login)
                self.m_login->signOut();
            // The answer only chooses the text. Signing in again is left to the login interaction,
            // which shares the same login.
            delegate.askForLoginWithReason(u"Your sign-in has expired. Sign in again to carry on."_outside, nullptr,
                                           answeredOnce(weakCallback(&self, [&self](bool signedIn) {
                                               self.outcome.set(signedIn ? u"You are signed in again."_s
                                                                         : u"You are still signed out."_outside);
                                           })));
        });
    })};
}

OLPLSynchronizationStateViewModelFactory SampleOutsideEvents::plSynchronizationStateViewModelFactory()
{
    const auto offerFailure = [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Account, u"Partner list fails"_s, viewModel,
              [](auto& delegate) { delegate.presentSynchronizationStateError(OLPLSynchronizationStateError::Failed); });
    };
    // The arguments after the function go to the constructor of `SampleSynchronizationState`.
    return {offering<SampleSynchronizationState>(this, offerFailure, this, m_login)};
}

OLDiscoveryWindowViewModelFactory SampleOutsideEvents::discoveryWindowViewModelFactory()
{
    // The button calls the delegate directly. `requestDiscoveryWindow` leads to the same delegate
    // call, but by way of `respond`.
    return {offering<SampleDiscoveryWindow>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Connection, u"Devices turn up nearby"_s, viewModel,
              [](auto& delegate) { delegate.showDiscoveryWindow(); });
    })};
}

OLPLSignInNotificationViewModelFactory SampleOutsideEvents::plSignInNotificationViewModelFactory()
{
    return {offering<OLPLSignInNotificationViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Account, u"Sign-in notification"_s, viewModel, [](auto& delegate) {
            delegate.showNotificationWithName(SampleAccount::userName, usersAccountId,
                                              u"https://pictures.example.com/"_s);
        });
    })};
}

OLPLServiceCaseNotificationViewModelFactory SampleOutsideEvents::plServiceCaseNotificationViewModelFactory()
{
    return {offering<SampleServiceCaseNotifications>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        // Without an account there is nowhere to put the case, so the view model exists but has no
        // button. `m_account` is const, so the check made here still holds when the action
        // dereferences it.
        if (self.m_account) {
            offer(self, Group::Account, u"New service case"_s, viewModel,
                  [&self](auto& delegate) { announceNewServiceCase(*self.m_account, delegate); });
        }
    })};
}

OLLegacyUserNotificationListenerViewModelFactory SampleOutsideEvents::legacyUserNotificationListenerViewModelFactory()
{
    return {
        offering<OLLegacyUserNotificationListenerViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
            using enum OLLegacyUserNotificationIconType;
            // This helper captures by reference because it is used only within this function. The
            // action inside it runs later, so it captures `type` by value.
            const auto offerNotification = [&](const QString& title, OLLegacyUserNotificationIconType type) {
                offer(self, Group::Messages, title, viewModel, [type](auto& delegate) {
                    delegate.showNotificationWithViewModel(make<SampleNotificationViewModel>(type));
                });
            };
            offerNotification(u"Notification"_s, AccountPicture);
            offerNotification(u"A device comes online"_s, DeviceOnline);
            offer(self, Group::Messages, u"Withdraw notifications"_s, viewModel, [](auto& delegate) {
                // Makes a throwaway view model for each type just to ask for its id. That finds
                // the notification on screen only as long as the id follows from the type alone.
                for (const auto type : {AccountPicture, DeviceOnline})
                    delegate.closeNotificationWithNotificationId(SampleNotificationViewModel(type).notificationId());
            });
        })};
}

OLCreativeListenerViewModelFactory SampleOutsideEvents::creativeListenerViewModelFactory()
{
    return {offering<OLCreativeListenerViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        // Both buttons show the same kind of creative and differ in `inMainWindow`: false for
        // "Announcement", true for "Announcement sheet".
        const auto offerPage = [&](const QString& title, bool inMainWindow) {
            offer(self, Group::Messages, title, viewModel, [inMainWindow](auto& delegate) {
                delegate.showCreativeWithViewModel(make<SampleCreativeViewModel>(inMainWindow));
            });
        };
        offerPage(u"Announcement"_s, false);
        offerPage(u"Announcement sheet"_s, true);
    })};
}

OLCreativeMessageBoxViewModelFactory SampleOutsideEvents::creativeMessageBoxViewModelFactory()
{
    return {offering<OLCreativeMessageBoxViewModel>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        // The offer is built anew at each press, so its buttons get fresh callbacks every time.
        offer(self, Group::Messages, u"Offer in a box"_s, viewModel,
              [&self](auto& delegate) { delegate.showMessageBoxWithCreativeMessageBoxData(trialOffer(self)); });
    })};
}

OLWebChatStartupViewModelFactory SampleOutsideEvents::webChatStartupViewModelFactory()
{
    return {offering<SampleWebChatStartup>(this, [](SampleOutsideEvents& self, const auto& viewModel) {
        offer(self, Group::Messages, u"A chat starts"_s, viewModel, [&self](auto& delegate) {
            // The chat starts first, so the text that follows describes a window the delegate has
            // already been told about.
            startChat(delegate);
            self.outcome.set(u"A chat has opened behind the other windows."_s);
        });
    })};
}

OLAutoJoinMeetingViewModelFactory
SampleOutsideEvents::autoJoinMeetingViewModelFactory(std::shared_ptr<OLMainWindowMeetingJoinViewModel> joinViewModel)
{
    // Offers a complete meeting id and one cut off after its first part, `m48`, so that both a
    // usable and a damaged link can be tried. Both take the same path through `joinWithMeetingId`;
    // telling them apart is left to the receiver.
    const auto offerLinks = [](SampleOutsideEvents& self, const auto& viewModel) {
        const auto offerLink = [&](const QString& title, const QString& meetingId) {
            offer(self, Group::Invitations, title, viewModel,
                  [meetingId](auto& delegate) { delegate.joinWithMeetingId(meetingId, std::nullopt); });
        };
        offerLink(u"Meeting link"_s, u"m48-291-530"_s);
        offerLink(u"Damaged meeting link"_s, u"m48"_s);
    };
    // `joinViewModel` is handed on to the constructor of `SampleAutoJoinMeeting`, whose base class
    // exposes it to the interaction.
    return {offering<SampleAutoJoinMeeting>(this, offerLinks, std::move(joinViewModel))};
}

} // namespace ol::sample
