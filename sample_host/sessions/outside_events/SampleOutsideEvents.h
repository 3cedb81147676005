#pragma once

#include "foundation/Event.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/dialogs/web_chat/OLWebChatStartupViewModel.h"
#include "view_models/sessions/main_interactions/OLAutoJoinMeetingViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeMessageBoxViewModel.h"
#include "view_models/sessions/main_interactions/OLDiscoveryWindowViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyStandaloneLoginViewModel.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLPLServiceCaseNotificationViewModel.h"
#include "view_models/sessions/main_interactions/OLPLSignInNotificationViewModel.h"
#include "view_models/sessions/main_interactions/OLPLSynchronizationStateViewModel.h"
#include "view_models/sessions/main_interactions/OLProxyAuthenticationViewModel.h"
#include "view_models/sessions/main_interactions/OLSessionInvitationViewModels.h"

#include <QList>

namespace ol {
class OLWindowController;
}

namespace ol::sample {

class SampleAccount;
class SampleAccountLoginViewModel;

/// Something that a real host would hear of from the network, and that a person causes with a button here.
struct OutsideEvent {
    enum class Group { Connection, Invitations, SentInvitations, Account, Messages, Computer };

    Group group = Group::Connection;
    /// May be a function of observables, for an event such as going offline that turns into its opposite.
    Reader<QString> title;
    Callback<void()> cause;
};

/// The view models of the main user interactions, and a window with a button for each thing that they can report.
///
/// Give the factories to a composition root. An event gets its button when the edition makes its view model, so the
/// window offers just what the edition can show.
class SampleOutsideEvents : public Object {
public:
    enum class Invitation { RemoteControl, Meeting, AudioCall, VideoCall, ForwardedSession };

    /// An edition without an account passes neither.
    explicit SampleOutsideEvents(std::shared_ptr<SampleAccount> account = {},
                                 std::shared_ptr<SampleAccountLoginViewModel> login = {});

    OLSessionInvitationViewModelFactoryComposition sessionInvitationViewModelFactoryComposition();
    OLProxyAuthenticationViewModelFactory proxyAuthenticationViewModelFactory();
    OLLegacyStandaloneLoginViewModelFactory legacyStandaloneLoginViewModelFactory();
    OLPLSynchronizationStateViewModelFactory plSynchronizationStateViewModelFactory();
    OLDiscoveryWindowViewModelFactory discoveryWindowViewModelFactory();
    OLPLSignInNotificationViewModelFactory plSignInNotificationViewModelFactory();
    OLPLServiceCaseNotificationViewModelFactory plServiceCaseNotificationViewModelFactory();
    OLLegacyUserNotificationListenerViewModelFactory legacyUserNotificationListenerViewModelFactory();
    OLCreativeListenerViewModelFactory creativeListenerViewModelFactory();
    OLCreativeMessageBoxViewModelFactory creativeMessageBoxViewModelFactory();
    OLWebChatStartupViewModelFactory webChatStartupViewModelFactory();
    OLAutoJoinMeetingViewModelFactory
    autoJoinMeetingViewModelFactory(std::shared_ptr<OLMainWindowMeetingJoinViewModel> joinViewModel);

    /// Adds a button, such as one for an incoming connection. It replaces one with the same title.
    void add(OutsideEvent event);
    /// Does what the button with that title does. False if there is none.
    bool cause(const QString& title);

    /// A new window of these events, which holds this object. `orderFront` shows it without taking the keyboard.
    std::shared_ptr<OLWindowController> newWindowController();

    Observable<QList<OutsideEvent>> events;
    /// What came of the last event, for the foot of the window.
    Observable<QString> outcome;
    /// With the sender's name. A host that listens opens the session.
    Event<Invitation, QString> invitationAccepted;

private:
    const std::shared_ptr<SampleAccount> m_account;
    const std::shared_ptr<SampleAccountLoginViewModel> m_login;
};

} // namespace ol::sample
