/*
 * Builds the Prime user interface from sample parts and decides which kind of session each request
 * opens. Requests come from the dialler, the account's entries, meetings, invitations and opened
 * files, and end in `connections`, `supportSessions` or `pages->meetings`. The members are built
 * in the order of their declaration, and later ones take earlier ones as arguments. `didConstruct`
 * then joins them with callbacks, and `start` creates the user interface, which stays null until
 * then.
 */
#include "sample_host/shell/prime/SamplePrime.h"

#include "foundation/OLIDFormatter.h"
#include "sample_host/dialogs/about/SampleAboutViewModel.h"
#include "sample_host/dialogs/sms_invitation/SampleSMSInvitation.h"
#include "sample_host/main_window_pages/meeting/SampleMeetingPage.h"
#include "sample_host/partner_list/access_lists/SampleAccessLists.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/partner_list/outline/SamplePartnerList.h"
#include "sample_host/sessions/connections/PartnerEvents.h"
#include "sample_host/shell/host/SharedEvents.h"
#include "sample_host/shell/prime/SamplePrimeMenu.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/SampleConsoleLauncher.h"
#include "sample_host/ui_base/SampleMailInvitation.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace ol::sample {

OLUIMainFactoryPrime::Inputs SamplePrime::inputs() const
{
    // The three document factories return this one object, so they share its report folder and the
    // callbacks set in `didConstruct`. The lambda holds its own shared pointer and doesn't depend
    // on this host.
    const auto giveDocuments = [viewModel = documents] { return viewModel; };
    return {
        .uiMainViewModelFactory = host->uiMainViewModelFactory(),
        .mainWindow =
            {
                .primeViewModel = viewModel,
                .rcViewModelComposition = pages->rcViewModelComposition(),
                .raViewModelComposition = pages->raViewModelComposition(),
                .meetingViewModelComposition = pages->meetingViewModelComposition,
                .ccDetailViewModelComposition = pages->ccDetailViewModelComposition(),
                .chatViewModelComposition = pages->chatViewModelComposition(),
                .mainWindowStatusViewModelFactory = pages->statusViewModelFactory(),
                .onboardingViewModelFactory = pages->onboardingViewModelFactory,
                .mainWindowVantorViewModelFactory = pages->mainWindowVantorViewModelFactory,
                .sessionCodeInviteViewModelFactory = sessionCodeInvitationViewModelFactory(),
                .aboutDialogViewModelFactory = SampleAboutViewModel::factory(),
                .osPermissionsViewModelFactory = host->osPermissionsViewModelFactory(),
            },
        .uiMainMenuViewModelFactory = {[menu = menuViewModel] { return menu; }},
        .updateViewModelFactory = host->updateViewModel->factory(),
        .mailInvitationViewModelFactory = mailInvitationViewModelFactory(),
        .preferencesWindowUserInteractionFactory = host->preferencesWindowUserInteractionFactory(),
        .sessionInvitationViewModelFactoryComposition = outsideEvents->sessionInvitationViewModelFactoryComposition(),
        .plSynchronizationStateViewModelFactory = outsideEvents->plSynchronizationStateViewModelFactory(),
        .discoveryWindowViewModelFactory = outsideEvents->discoveryWindowViewModelFactory(),
        .plDiscoveryViewModelFactory = discoveryViewModelFactory(pages->account),
        .plItemContextMenuViewModelFactory = itemContextMenuViewModelFactory(pages->account),
        .plSignInNotificationViewModelFactory = outsideEvents->plSignInNotificationViewModelFactory(),
        .plServiceCaseNotificationViewModelFactory = outsideEvents->plServiceCaseNotificationViewModelFactory(),
        .legacyUserNotificationListenerViewModelFactory =
            outsideEvents->legacyUserNotificationListenerViewModelFactory(),
        .creativeMessageBoxViewModelFactory = outsideEvents->creativeMessageBoxViewModelFactory(),
        .proxyAuthenticationViewModelFactory = outsideEvents->proxyAuthenticationViewModelFactory(),
        .legacyStandaloneLoginViewModelFactory = outsideEvents->legacyStandaloneLoginViewModelFactory(),
        .consoleLauncherViewModelFactory = consoleLauncherViewModelFactory(),
        .creativeListenerViewModelFactory = outsideEvents->creativeListenerViewModelFactory(),
        .blockRemoteInputViewModelFactory = blockRemoteInputViewModelFactory(),
        .playRecordingStartViewModelFactory = {giveDocuments},
        .controlFileViewModelFactory = {giveDocuments},
        .sessionReportingViewModelFactory = {giveDocuments},
        .validRecordingExtensions = {SampleDocuments::recordingExtension},
        .validControlFileExtensions = {SampleDocuments::controlFileExtension},
        .validSessionReportFileExtensions = {SampleDocuments::sessionReportExtension},
    };
}

PrimeServices SamplePrime::newServices() const
{
    // One mediator goes both into `plUtils` and into the services. With two, a selection made
    // through one would be unknown to the other.
    const auto selection = make<OLPLSelectionMediator>();
    return {
        .invitationFactory = invitationSelectViewControllerFactory(pages->account),
        .feedbackWindowControllerFactory = host->feedbackWindowControllerFactory,
        .messageBoxFactory = host->messageBoxFactory,
        .loginMediator = make<OLLoginMediatorImpl>(),
        .preferencesMediator = host->preferencesMediator,
        .userNotificationCenter = make<OLUserNotificationCenter>(),
        .accountPictureLoaderFactory = host->accountPictureLoaderFactory,
        .plUtils = plUtils(selection),
        .plSelectionMediator = selection,
    };
}

// Runs while `connections` is being initialised, so it may read only members declared before that
// one. `host` and `services` are, and moving `connections` above them would read objects that
// don't exist yet.
UISessionServices SamplePrime::sessionServices() const
{
    // Starts from the sample's defaults and replaces the parts that must be common to the main
    // window and the sessions. A service that isn't replaced here stays the sessions' own.
    UISessionServices shared = SampleConnections::sampleServices();
    shared.grabbingConfiguration = host->grabbingConfiguration;
    shared.preferencesMediator = services.preferencesMediator;
    shared.userNotificationCenter = services.userNotificationCenter;
    shared.feedbackWindowControllerFactory = services.feedbackWindowControllerFactory;
    shared.invitationFactory = services.invitationFactory;
    shared.loginMediator = services.loginMediator;
    return shared;
}

void SamplePrime::didConstruct()
{
    host->updateViewModel->updateAvailable.set(true);
    connections->osPermissionsServerConnectorViewModelFactory =
        osPermissionsServerConnectorViewModelFactory(host->systemPermissions);
    // Captures the login and not `this`. This host owns `connections`, so a shared pointer back to
    // the host would keep both alive for good.
    connections->isSignedIn = [login = pages->login] { return login->isSignedIn(); };
    observe(this, pages->status->connectivity,
            [this](Connectivity connectivity) { host->statusViewModel->connectivity.set(connectivity); });

    // `noteWhoIsDialled` stores a flag that `openSession` reads, so for one dial this event has to
    // come before the call that opens the session.
    pages->dialer->willDial.listen(this, &SamplePrime::noteWhoIsDialled);
    pages->openSession = weakCallback(this, &SamplePrime::openSession);
    pages->meetings->didEnterMeeting.listen(this, &SamplePrime::openMeeting);
    pages->account->actionRequested.listen(this, &SamplePrime::carryOut);
    outsideEvents->invitationAccepted.listen(this, &SamplePrime::followInvitation);
    documents->play = weakCallback(supportSessions.get(), &SampleSupportSessions::playRecording);
    // A control file goes straight to remote control. It bypasses `openSession`, so the camera
    // flag of an earlier dial has no influence on it.
    documents->connectTo = weakCallback(
        this, [this](const QString& identifier) { connections->controlComputer(partnerWithIdentifier(identifier)); });
    shareAccountWithPreferences();
}

void SamplePrime::shareAccountWithPreferences()
{
    // The observer and the button share this object, so the button works with the sign-in state
    // that the observer last wrote. Their shared pointers keep it alive after this method returns.
    const auto lists = std::make_shared<AccessLists>(AccessLists{.account = pages->account});
    observe(pages.get(), &SamplePages::isLoggedIn, [lists](bool isLoggedIn) { lists->isSignedIn = isLoggedIn; });
    host->settings->hostButtons.push_back(accessListsButton(lists));
}

// Dereferences `userInterface`, so it can run only after `start` has created it.
void SamplePrime::addOutsideEvents()
{
    addIncomingConnectionEvents(*outsideEvents, *connections, *host);
    addNetworkEvent(*outsideEvents, *connections, pages->status);
    addPartnerEvents(*outsideEvents, *connections);
    addMainWindowEvents(*outsideEvents, *userInterface, viewModel->visibilityViewModel);
    outsideEvents->add({OutsideEvent::Group::Messages, u"A chat message arrives"_s,
                        weakCallback(this, [this] { pages->chat->receive(u"Do you have a minute?"_s); })});
}

void SamplePrime::start(Stage& stage)
{
    // The stage takes shared ownership, because the caller may hold nothing but a temporary
    // pointer. The closing callback is weak, so it adds no owner of its own.
    stage.keep(sharedFrom(this));
    stage.onClose(weakCallback(this, [this] {
        connections->endAll();
        supportSessions->endAllSessions();
    }));

    // The steps below rely on this assignment: `drive` and `addOutsideEvents` use the user
    // interface, and `eventFilter` dereferences it as soon as a file event arrives. `inputs` in
    // turn needs the callbacks and view models that are already in place.
    userInterface = OLUIMainFactoryPrime(inputs()).createMainUI(services);
    host->drive(stage, userInterface);
    addOutsideEvents();
    QCoreApplication::instance()->installEventFilter(this);
    userInterface->activate(false);
    // The sample menu inserts itself relative to the end of the current main menu, so that menu
    // has to be complete by now. The menu owns this host. It is given to the stage and not stored
    // here, since the two would otherwise keep each other alive.
    stage.keep(addSampleMenu(sharedFrom(this)));
    userInterface->showMainWindow();
}

bool SamplePrime::eventFilter(QObject*, QEvent* event)
{
    // The type is tested first, which makes the cast valid. The result is true, and the event goes
    // no further, only if the user interface accepts the file. Other events pass through
    // untouched.
    return event->type() == QEvent::FileOpen && userInterface->openFile(static_cast<QFileOpenEvent*>(event)->file());
}

SamplePartner SamplePrime::partnerWithIdentifier(const QString& identifier) const
{
    // The account's computers count only while someone is signed in. A signed-out user or an
    // unknown identifier leaves `computer` null, and the partner is then named by its formatted
    // identifier. The other fields of the partner keep their defaults.
    const Entry computer = pages->isLoggedIn() ? pages->dialer->computerWithIdentifier(identifier) : nullptr;
    return {.name = computer ? computer->name() : OLIDFormatter::validateID(identifier)};
}

/// A real host would learn from the partner that it is a camera. The sample goes by where the user asked.
void SamplePrime::noteWhoIsDialled(OLConnectionInitiator initiator)
{
    // Each dial overwrites the flag, so a later dial from elsewhere clears it. Both conditions are
    // needed: the initiator says that a page dialled, and the selected tab says which page it was.
    m_dialsCamera = initiator == OLConnectionInitiator::Page
                    && viewModel->lastSelectedTabIdentifier() == OLMainWindowTabIdentifierVantor;
}

void SamplePrime::openSession(const QString& identifier, OLConnectionMode mode) const
{
    const SamplePartner partner = partnerWithIdentifier(identifier);
    // The mode is checked before the camera flag. A file transfer dialled from the Vantor page
    // therefore still transfers files, and only the other modes can become a camera session.
    if (mode == OLConnectionMode::FileTransfer)
        connections->transferFiles(partner);
    else if (m_dialsCamera)
        supportSessions->openAugmentedRealitySession(partner.name);
    else
        connections->controlComputer(partner);
}

/// A guest sees the presenter's screen. The presenter gets the panel of those who watch.
void SamplePrime::openMeeting(const QString& identifier) const
{
    // The identifier becomes part of the visible name: `m40-518-226` gives `Meeting m40-518-226`.
    // The choice below is made with the bare identifier.
    const SamplePartner meeting{.name = u"Meeting "_s + identifier};
    if (pages->meetings->wasStartedHere(identifier))
        connections->presentTo(meeting);
    else
        connections->controlComputer(meeting);
}

void SamplePrime::carryOut(SampleAccount::Action action, const Entry& entry, const QStringList& paths) const
{
    using enum SampleAccount::Action;
    // Only an entry of the kind `Contact` asks for confirmation. The switch hands this partner on
    // whole for control and file actions, while support and camera sessions get just the name.
    const SamplePartner partner{.name = entry->name(),
                                .accountId = entry->accountId,
                                .asksForConfirmation = entry->kind == AccountEntry::Kind::Contact};
    // Must stand before the switch, which would open an ordinary session for such an entry. Only
    // these two actions are diverted. A chat or a file transfer with the same entry goes on to the
    // switch.
    if (entry->isVantorCase && (action == RemoteControl || action == RemoteSupport)) {
        supportSessions->openAugmentedRealitySession(partner.name);
        return;
    }
    switch (action) {
    case RemoteControl:
        connections->controlComputer(partner);
        break;
    case RemoteSupport:
        supportSessions->openSupportSession(partner.name);
        break;
    case FileTransfer:
        connections->transferFiles(partner);
        break;
    case SendFiles:
        // The session gets the number of files and not their paths: three chosen paths arrive as
        // 3.
        connections->sendFiles(partner, int(paths.size()));
        break;
    case Presentation:
        // Only the meeting is started here. The session follows in `openMeeting`, when
        // `didEnterMeeting` is reported.
        pages->meetings->startPresentationMeeting({});
        break;
    case VideoCall:
        pages->meetings->startVideoChat({});
        break;
    case Chat:
        // The chat model holds its page weakly. If the page is gone, `lock` gives null and the
        // action does nothing.
        if (const auto page = pages->chat->delegate.lock())
            page->navigateToChat();
        break;
    }
}

// The sender names the partner in the first two cases. Any other invitation joins one fixed
// meeting, whoever sent it.
void SamplePrime::followInvitation(SampleOutsideEvents::Invitation invitation, const QString& sender) const
{
    using enum SampleOutsideEvents::Invitation;
    if (invitation == RemoteControl)
        connections->controlComputer({.name = sender});
    else if (invitation == ForwardedSession)
        supportSessions->openAugmentedRealitySession(sender);
    else
        pages->meetings->joinMeeting(u"m40-518-226"_s, {}, {});
}

void showPrime(Stage& stage)
{
    // The pointer from `make` is a temporary that ends with this statement. The host lives on
    // because `start` hands a shared pointer to the stage first.
    make<SamplePrime>()->start(stage);
}

} // namespace ol::sample
