/*
 * Gives a random walk the things that a host, its partners and the desktop may do while it goes
 * on. The functions at the end register named events with the walk. When such an event runs, it
 * draws the deed and its arguments from the same walk, so that a walk's seed also settles what its
 * events do. Events on the host's own objects go through a helper that holds them weakly, while
 * the desktop events keep a plain reference, so the desktop has to outlive the walk.
 */
#include "tests/shell/faults/HostEvents.h"

#include "core_ui/theme/Theme.h"
#include "sample_host/shell/prime/SamplePrime.h"
#include "sample_host/support/Answers.h"
#include "sample_host/support/ScenePlayer.h"
#include "tests/support/StandInWebView.h"

#include <QApplication>

namespace ol::test {
namespace {

using namespace sample;

/// More would only hide one another.
constexpr int mostSessions = 3;

/// Adds an event that holds `target` just while it runs.
template <typename Target, typename Event>
void add(RandomWalk& walk, const QString& name, const std::shared_ptr<Target>& target, Event event)
{
    // Once the target has gone the event stays registered and does nothing. While it runs, the
    // lock keeps the target alive, even if the deed makes its last other owner let go.
    walk.addHostEvent(name, [weak = std::weak_ptr(target), event] {
        if (const auto held = weak.lock())
            std::invoke(event, *held);
    });
}

/// Calls a view model's delegate, if it has one.
template <typename ViewModel, typename Method, typename... Args>
void tell(const std::shared_ptr<ViewModel>& viewModel, Method method, const Args&... args)
{
    // The locked pointer keeps the delegate alive for the whole call. Without a live delegate the
    // deed is dropped, so a step of the walk may well change nothing.
    if (const auto delegate = viewModel->delegate.lock())
        std::invoke(method, delegate, args...);
}

void actAsPartner(RandomWalk& walk, SampleConnection& connection)
{
    const SampleSession& session = *connection.session;
    const QString name = connection.partner.name;
    const auto reply = answeredOnce([](const auto&) {});
    // The deeds capture locals by reference. That holds because the drawn one runs in the last
    // statement, before those locals go. None of them may be stored for later.
    const std::function<void()> deeds[] = {
        [&] { connection.end(); },
        [&] { connection.partnerAsksToSwitchSides(); },
        [&] { connection.partnerPrints(u"Offer.pdf"_s); },
        [&] { connection.partnerRunsScript(u"tidy-up.sh"_s); },
        [&] { connection.partnerInstallsPrinterDriver(); },
        [&] { session.messages->showMessageCallback({}, u"The screen is locked."_s); },
        [&] { tell(connection.changeDirection, &OLChangeDirectionConnectorDelegate::changeDirectionDenied); },
        [&] { tell(connection.remoteActions, &OLRemoteActionsConnectorDelegate::openSecurityPreferences); },
        [&] {
            // The type, 0 to 7, is drawn only when this deed runs, so how many numbers a step uses
            // up depends on the deed.
            tell(connection.taskchains, &OLTaskchainsClientConnectorDelegate::showErrorMessageWithErrorType,
                 OLRemoteActionErrorType(walk.below(8)));
        },
        [&] {
            tell(connection.accessControls,
                 &OLClientAccessControlsConnectorDelegate::confirmLegacyViewDesktopWithReplyCallback, reply);
        },
        [&] {
            tell(session.confirmRecordingConnector, &OLConfirmRecordingConnectorDelegate::confirmRecording, name, 30,
                 reply);
        },
        [&] {
            tell(session.controlRemoteConnector, &OLControlRemoteOLConnectorDelegate::confirmRequestForControl, name,
                 reply);
        },
        [&] {
            tell(session.recordingConnector, &OLSessionRecordingConnectorDelegate::askWhereToSaveRecording, name,
                 reply);
        },
        [&] {
            tell(session.receivedMessageConnector, &OLReceivedMessageBoxConnectorDelegate::showReceivedMessage, name,
                 u"Please save your work."_s);
        },
    };
    walk.oneOf(deeds)();
}

void changeAccount(RandomWalk& walk, SampleAccount& account)
{
    const auto entries = account.entriesOfKind(AccountEntry::Kind(walk.below(6)));
    // An empty kind has nothing to draw from, so a computer is added, whichever kind was drawn.
    // This also fills an account again that removals have emptied.
    if (entries.isEmpty()) {
        account.add(AccountEntry::Kind::Computer, u"Spare"_s);
        return;
    }
    const Entry entry = walk.oneOf(entries);
    const std::function<void()> changes[] = {
        [&] { account.remove(entry); },
        [&] { account.add(entry->kind, entry->name() + u" 2"_s, entry->group()); },
        [&] { entry->name.set(u"Former "_s + entry->name()); },
        [&] {
            entry->presence.set(entry->isOnline() ? OLPLItemIndicatorType::Offline : OLPLItemIndicatorType::Online);
        },
    };
    walk.oneOf(changes)();
}

void openSession(RandomWalk& walk, SamplePrime& prime)
{
    SampleConnections& connections = *prime.connections;
    SampleSupportSessions& support = *prime.supportSessions;
    // Both sorts of session count towards one limit. At the limit nothing opens; a coin decides
    // which sort ends instead. With three connections and no support session, half of these draws
    // end nothing, and a later event tries again.
    if (std::ssize(connections.connections()) + support.numberOfSessions() >= mostSessions) {
        walk.below(2) ? connections.endAll() : support.endAllSessions();
        return;
    }
    // One partner in three asks for confirmation. This matters only to the kinds that take the
    // whole partner, since the support sessions use just its name.
    const SamplePartner partner{.asksForConfirmation = walk.below(3) == 0};
    const std::function<void()> kinds[] = {
        [&] { connections.controlComputer(partner); },
        [&] { connections.transferFiles(partner); },
        [&] { connections.sendFiles(partner, 2); },
        [&] { connections.waitForSupporter(partner); },
        [&] { support.openSupportSession(partner.name); },
        [&] { support.openScreenSharingSession(partner.name); },
        [&] { support.openScreenOnlySession(partner.name); },
        [&] { support.openAugmentedRealitySession(partner.name); },
        [&] { support.playRecording(u"Workstation 2.olrec"_s); },
    };
    walk.oneOf(kinds)();
}

void breakWebPage(RandomWalk& walk)
{
    // Stops at the first shown window that has a page, so one event breaks one page at most, and
    // none if no page is shown.
    for (const QWidget* window : shownWindows()) {
        if (StandInWebView* page = StandInWebView::in(window))
            return walk.below(2) ? page->killProcess() : page->finishLoading(500);
    }
}

} // namespace

void addDesktopEvents(RandomWalk& walk, FakeDesktop& desktop)
{
    walk.addHostEvent(u"answers change their timing"_s, [&walk] { setAnswerTiming(AnswerTiming(walk.below(3))); });
    walk.addHostEvent(u"a web page breaks"_s, [&walk] { breakWebPage(walk); });
    walk.addHostEvent(u"the desktop is used"_s, [&walk, &desktop] {
        // With notifications waiting, 2 of 16 draws change the theme, 7 click a notification and 7
        // come to the status item. Without them the second draw is skipped, and the status item
        // gets all that the theme leaves. Its menu opens only while no other popup is up.
        const FakeStatusItem* item = desktop.statusItem();
        if (walk.below(8) == 0)
            Theme::setAppearanceOverride(walk.below(2) ? Appearance::Dark : Appearance::Light);
        else if (!desktop.notifications.isEmpty() && walk.below(2))
            desktop.clickNotification(walk.below(desktop.notifications.size()));
        else if (item && item->menu && !QApplication::activePopupWidget())
            item->menu->popup({});
    });
}

void addEditionEvents(RandomWalk& walk, const std::shared_ptr<MainUserInterface>& userInterface,
                      const std::shared_ptr<SampleOutsideEvents>& outsideEvents)
{
    add(walk, u"the host turns to its main window"_s, userInterface, [&walk](MainUserInterface& ui) {
        const std::function<void()> calls[] = {
            [&] { ui.showMainWindow(); },
            [&] { ui.minimizeMainWindow(); },
            [&] { ui.applicationDidBecomeActive(); },
            [&] { ui.applicationShouldHandleReopen(); },
            [&] { ui.checkLegality(answeredOnce([](bool) {})); },
        };
        walk.oneOf(calls)();
    });
    // There are many of these, so they are drawn more often.
    for (int i = 0; i < 3; ++i) {
        add(walk, u"an outside event"_s, outsideEvents, [&walk](SampleOutsideEvents& outside) {
            // The title is traced before the event is caused, so that the trace names it even if
            // the event brings the program down.
            const OutsideEvent event = walk.oneOf(outside.events());
            walk.trace(event.title());
            event.cause();
        });
    }
}

void addPartnerEvents(RandomWalk& walk, const std::shared_ptr<SampleConnections>& connections)
{
    add(walk, u"a partner acts"_s, connections, [&walk](SampleConnections& all) {
        // The list is read anew at each event, because connections come and go between them, and
        // drawing from an empty one is ruled out first.
        if (!all.connections().empty())
            actAsPartner(walk, *walk.oneOf(all.connections()));
    });
}

void addPrimeEvents(RandomWalk& walk, const std::shared_ptr<SamplePrime>& prime)
{
    add(walk, u"a session opens"_s, prime, [&walk](SamplePrime& host) { openSession(walk, host); });
    add(walk, u"the account changes"_s, prime, [&walk](SamplePrime& host) {
        // Five of six draws change an entry; the sixth turns the sign-in round.
        if (walk.below(6))
            changeAccount(walk, *host.pages->account);
        else
            host.pages->login->isSignedIn() ? host.pages->login->signOut() : host.pages->login->signIn();
    });
}

} // namespace ol::test
