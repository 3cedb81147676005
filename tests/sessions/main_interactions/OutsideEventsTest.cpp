/*
 * Plays events that reach the program from outside, such as calls, links, announcements and
 * notifications, against a sample host, and checks the windows, boxes and desktop notifications
 * that follow. Many tests name an event to the host, let things settle and look at the screen.
 * Others build an interaction around a view model of their own and speak to it through that view
 * model's delegate or a shared mediator. Such an interaction has to stay referenced while it is
 * needed: two tests release it early to see its window close or its late result stay silent.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sample_host/dialogs/legacy_notification/SampleNotificationViewModel.h"
#include "sample_host/dialogs/sign_in/SampleAccountLoginViewModel.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/dialogs/SamplePickers.h"
#include "sample_host/sessions/outside_events/SampleMainInteractions.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "sessions/main_interactions/MainInteractionTexts.h"
#include "sessions/main_interactions/OLAutoJoinMeetingUserInteractions.h"
#include "sessions/main_interactions/OLDiscoveryWindowUserInteractions.h"
#include "sessions/main_interactions/OLLegacyUserNotificationListenerUserInteractions.h"
#include "sessions/main_interactions/OLPLNotificationUserInteractions.h"
#include "shell_services/OLDiscoveryMediator.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"
#include "ui_base/OLPreferencesMediator.h"
#include "view_models/main_window_pages/meeting/OLMainWindowMeetingJoinViewModel.h"

#include <QTreeView>

namespace ol::test {
namespace {

using namespace L10nGlobal;
using namespace std::chrono_literals;

// Takes requests meant for the preferences and for the partner list and keeps what they asked for.
// Panes are appended, so a repeated or unwanted request shows up in the list, whereas a selection
// overwrites the one before.
struct RecordingMediators : OLPreferencesMediator, OLPLSelectionMediatorDelegate {
    void openPreferences() override {}
    void openPreferencePaneWithType(OLPreferencePaneType type) override { panes.append(type); }
    void selectPLItemWithIdentifier(const std::optional<OLPLItemIdentifier>& identifier) override
    {
        selected = identifier;
    }

    QList<OLPreferencePaneType> panes;
    std::optional<OLPLItemIdentifier> selected;
};

// Filters a copy of the application's list, so hidden windows don't count and the order is kept.
// Tests index into the result and rely on that order.
QList<OLWindow*> windowsOnScreen()
{
    QList<OLWindow*> windows = Application::windows();
    windows.removeIf([](const OLWindow* window) { return !window->isOnScreen(); });
    return windows;
}

class OutsideEventsTest : public UiTest {
protected:
    // Activating the controller doesn't put its window on screen; a test that needs it visible
    // calls showWindow() itself.
    OutsideEventsTest() { host.activate(main); }

    // A title the host doesn't accept fails the test but lets it run on. Settling here means
    // callers can check the outcome on their next line.
    void cause(const QString& title)
    {
        EXPECT_TRUE(host.events->cause(title));
        settle();
    }

    // The caller decides what each search returns, null included, and has to hold on to the
    // result, because releasing the interaction closes its window.
    std::shared_ptr<OLUserInteractions> newDiscoveryInteraction(OLPLDiscoveryViewModelFactory searches)
    {
        return OLDiscoveryWindowUserInteractionsFactory(
                   {
                       .viewModelFactory = host.events->discoveryWindowViewModelFactory(),
                       .plDiscoveryViewModelFactory = std::move(searches),
                       .plUtils = sample::plUtils(),
                       .discoveryMediator = host.discoveryMediator,
                   })
            .newUserInteraction();
    }

    // The request goes through the mediator that was handed to the interaction, not through a
    // direct call, so the link between the two is tested as well.
    void requestDiscoveryWindow()
    {
        host.discoveryMediator->showDiscoveryWindow();
        settle();
    }

    // Members are initialised in this order: the host takes the mediators in its constructor, and
    // the controller is created by the host's events.
    const std::shared_ptr<RecordingMediators> mediators = std::make_shared<RecordingMediators>();
    sample::SampleMainInteractions host{mediators};
    const std::shared_ptr<OLWindowController> main = host.events->newWindowController();
};

TEST_F(OutsideEventsTest, TheWindowCausesEventsAndShowsWhatCameOfThem)
{
    main->showWindow();
    settle();
    click(main->window(), u"Meeting"_s);
    shownBox().pressDefault();
    EXPECT_TRUE(shows(main->window(), u"You said yes to Tomas Lind."_s));

    click(main->window(), u"Video call"_s);
    // Withdrawing removes the open question without a button being pressed, so no box may be left
    // for the next event to be confused with.
    click(main->window(), u"Withdraw the newest"_s);
    EXPECT_TRUE(shownBoxes().isEmpty());

    click(main->window(), u"Your meeting"_s);
    EXPECT_EQ(shownBox().title, u"Meeting with Wen Zhao"_s);
}

TEST_F(OutsideEventsTest, AFailedSynchronisationOffersToTryAgainOrSignOut)
{
    host.login->signIn();
    // Retrying has to come first, since it leaves the user signed in for the second round; the
    // other button signs out.
    for (const bool retries : {true, false}) {
        // The button to press is named before the event, so that the box can be answered while
        // cause() is still running. Its buttons are read from the record afterwards.
        NextBox box(QString(retries ? IDS_RETRY : IDS_LOGOFF));
        cause(u"Partner list fails"_s);
        EXPECT_EQ(box.buttons, (QStringList{IDS_RETRY, IDS_LOGOFF}));
        EXPECT_EQ(host.login->isSignedIn(), retries);
        EXPECT_EQ(host.events->outcome().contains(u"up to date"_s), retries);
    }
}

TEST_F(OutsideEventsTest, ThereIsOneDiscoveryWindowAndEachSearchesAnewAndKeepsToTheLimit)
{
    int searches = 0;
    const auto newSearch = [&] {
        ++searches;
        auto search = sample::discoveryViewModelFactory(host.account).newPLDiscoveryViewModel();
        // With a limit of 0, choosing a single device is already too much, which brings up the
        // limit message further down.
        search->selectTreeViewModel->validSelectionLimit = 0;
        return search;
    };
    auto interaction = newDiscoveryInteraction({newSearch});
    requestDiscoveryWindow();
    requestDiscoveryWindow();
    EXPECT_EQ(windowsOnScreen().size(), 1);
    click(nullptr, IDS_CANCEL);
    requestDiscoveryWindow();
    // Three requests make two searches: the first opens the window, the second finds it open and
    // searches nothing, and the third comes after Cancel and starts afresh.
    EXPECT_EQ(searches, 2);

    auto* list = find<QTreeView>(nullptr);
    // The top row is a group, so the device is row 0 beneath row 0. Its rectangle is in viewport
    // coordinates, which is why the click goes to the viewport and not to the tree.
    const QModelIndex firstDevice = list->model()->index(0, 0, list->model()->index(0, 0));
    clickAt(list->viewport(), list->visualRect(firstDevice).center());
    click(list->window(), IDS_ADD);
    EXPECT_EQ(shownBox().message, IDS_SELECTION_LIMIT_EXCEEDED_TEXT_P1(1));
    shownBox().pressDefault();

    interaction.reset();
    EXPECT_TRUE(windowsOnScreen().isEmpty());
}

TEST_F(OutsideEventsTest, ASearchWithoutAViewModelOrATreeOpensNoWindow)
{
    std::shared_ptr<OLPLDiscoveryViewModel> search;
    // The lambda captures the variable by reference, so assigning to it changes what the next
    // request receives from the same interaction.
    const auto interaction = newDiscoveryInteraction({[&] { return search; }});
    for (const auto& missing :
         {std::shared_ptr<OLPLDiscoveryViewModel>(), std::make_shared<OLPLDiscoveryViewModel>()}) {
        search = missing;
        requestDiscoveryWindow();
        EXPECT_TRUE(windowsOnScreen().isEmpty()) << (missing ? "without a tree" : "without a view model");
    }

    // A complete view model now opens a window, which shows that the two refused requests left
    // nothing behind that blocks later ones.
    search = sample::discoveryViewModelFactory(host.account).newPLDiscoveryViewModel();
    requestDiscoveryWindow();
    EXPECT_EQ(windowsOnScreen().size(), 1);
}

TEST_F(OutsideEventsTest, AnAnnouncementReplacesTheOneBeforeAndTeardownClosesIt)
{
    cause(u"Announcement"_s);
    EXPECT_TRUE(windowsOnScreen().isEmpty());
    // The window appears when its page has finished loading, not when the event arrives, so the
    // test has to end the loading by hand.
    webEngine->lastPage->finishLoading();
    EXPECT_EQ(windowsOnScreen().size(), 1);

    cause(u"Announcement sheet"_s);
    // The new announcement closes the old one at once, before its own page has loaded, so for a
    // while neither is on screen.
    EXPECT_TRUE(windowsOnScreen().isEmpty());
    // The main window has to be visible before loading ends, so that the sheet has a window to
    // attach to.
    main->showWindow();
    webEngine->lastPage->finishLoading();
    EXPECT_TRUE(main->window()->attachedSheet());
    host.interactions.teardown();
    EXPECT_FALSE(main->window()->attachedSheet());
}

TEST_F(OutsideEventsTest, AnOfferRunsAnActionOnlyWhenItsButtonIsPressed)
{
    cause(u"Offer in a box"_s);
    cause(u"Offer in a box"_s);
    // The second offer doesn't add a box while the first is still open.
    EXPECT_EQ(shownBoxes().size(), 1);
    shownBox().pressEscape();
    cause(u"Offer in a box"_s);
    host.interactions.teardown();
    EXPECT_TRUE(shownBoxes().isEmpty());
    // Neither Escape nor teardown counts as a choice, so no action has run and the outcome is
    // still empty.
    EXPECT_TRUE(host.events->outcome().isEmpty());

    // Offers work again after the teardown, and each button runs its own action: one opens a page,
    // the other sets the outcome.
    cause(u"Offer in a box"_s);
    shownBox().press(u"Learn more"_s);
    EXPECT_EQ(desktop->openedURLs.size(), 1);
    cause(u"Offer in a box"_s);
    shownBox().press(u"Start the trial"_s);
    EXPECT_EQ(host.events->outcome(), u"Your trial has started."_s);
}

TEST_F(OutsideEventsTest, NotificationWindowsStackAndAreFoundByAnyIdentifierButZero)
{
    const auto viewModel = make<OLLegacyUserNotificationListenerViewModel>();
    const auto interaction = OLLegacyUserNotificationListenerUserInteractionsFactory(
                                 {[&] { return viewModel; }}, make<sample::SampleAccountPictureLoaderFactory>())
                                 .newUserInteraction();
    const auto listener = viewModel->delegate.lock();
    const auto notify = [&](quint64 identifier, const QString& title) {
        const auto notification =
            make<sample::SampleNotificationViewModel>(OLLegacyUserNotificationIconType::DeviceOnline);
        notification->notificationId.set(identifier);
        notification->title.set(title);
        listener->showNotificationWithViewModel(notification);
        settle();
    };
    // Four notifications give three windows. The second takes the place of the first, both having
    // identifier 5, while the two with 0 are never matched with each other.
    notify(5, u"First"_s);
    notify(5, u"Second"_s);
    notify(0, u"Third"_s);
    notify(0, u"Fourth"_s);
    const QList<OLWindow*> windows = windowsOnScreen();
    ASSERT_EQ(windows.size(), 3);
    EXPECT_TRUE(shows(windows[0], u"Second"_s));
    // Vertical positions grow downwards, so the later window has to begin below the bottom edge of
    // the earlier one, frame included.
    EXPECT_GT(windows[2]->y(), windows[1]->frameGeometry().bottom());

    // Of these, 0 names no window and 9 is unknown, so just the first window closes. The others
    // must be the same objects as before, not new ones.
    for (const quint64 identifier : {0, 9, 5})
        listener->closeNotificationWithNotificationId(identifier);
    EXPECT_EQ(windowsOnScreen(), windows.mid(1));

    notify(6, u"Fifth"_s);
    // Ten seconds are enough for each remaining window to close by itself, also those with
    // identifier 0, which can't be closed by number.
    desktop->advance(10s);
    EXPECT_TRUE(windowsOnScreen().isEmpty());
    // An identifier whose window has gone can be used again and gets a new window.
    notify(6, u"Sixth"_s);
    EXPECT_TRUE(shows(nullptr, u"Sixth"_s));
}

TEST_F(OutsideEventsTest, EachChatGetsAWindowOfItsOwn)
{
    cause(u"A chat starts"_s);
    cause(u"A chat starts"_s);
    ASSERT_EQ(windowsOnScreen().size(), 2);
    EXPECT_EQ(windowsOnScreen().last()->minimumSize(), QSize(490, 450));
}

TEST_F(OutsideEventsTest, AnAutomaticJoinShowsOnlyAFailureAndOnlyWhileItsInteractionLives)
{
    // Keeps the completion handler instead of calling it, so the test decides when the join ends
    // and can report more than one result through the same handler.
    struct Join : OLMainWindowMeetingJoinViewModel {
        void joinMeeting(const QString& identifier, const QString&,
                         Callback<void(const OLMainWindowMeetingJoinResult&)> completionHandler) override
        {
            meetingId.set(identifier);
            complete = std::move(completionHandler);
        }
        Callback<void(const OLMainWindowMeetingJoinResult&)> complete;
    };
    const auto join = std::make_shared<Join>();
    const auto failure = tl::make_unexpected(OLMainWindowMeetingJoinError{OLMainWindowMeetingJoinError::Kind::LanOnly});
    auto interaction = OLAutoJoinMeetingUserInteractionsFactory(host.events->autoJoinMeetingViewModelFactory(join))
                           .newUserInteraction();

    cause(u"Meeting link"_s);
    EXPECT_EQ(join->meetingId(), u"m48-291-530"_s);
    // An empty result means success and must pass without a box; none is being waited for here.
    join->complete({});
    {
        // The box is awaited before the failure is reported, in a scope of its own that ends
        // before the interaction is released.
        const NextBox alert;
        join->complete(failure);
    }
    interaction.reset();
    // The test still owns the view model and its stored handler, so a result can arrive after the
    // interaction has gone. It has to be dropped.
    join->complete(failure);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(OutsideEventsTest, ClickingANotificationLeadsToItsSubjectAndDismissingOneDoesNot)
{
    host.selectionMediator->delegate = mediators;
    cause(u"New service case"_s);
    desktop->clickNotification();
    EXPECT_EQ(mediators->selected, host.account->entryNamed(u"Nils Berger"_s)->identifier);

    cause(u"Sign-in notification"_s);
    // Dismissing adds no pane. The final check would otherwise find two entries instead of the one
    // from the click.
    desktop->dismissNotification();
    cause(u"Sign-in notification"_s);
    // The dismissed notification has left the list, so the first entry is the one just caused.
    EXPECT_TRUE(desktop->notifications.first().imageUrl.isLocalFile());
    desktop->clickNotification();
    EXPECT_EQ(mediators->panes, QList{OLPreferencePaneType::Account});
}

TEST_F(OutsideEventsTest, ANotificationReplacesOnlyOneOfItsOwnKindAndSubject)
{
    const auto viewModel =
        host.events->plServiceCaseNotificationViewModelFactory().newPLServiceCaseNotificationViewModel();
    const auto interaction = OLPLServiceCaseNotificationUserInteractionsFactory(
                                 {[&] { return viewModel; }}, host.notificationCenter, host.selectionMediator)
                                 .newUserInteraction();
    // Type and case code stay fixed, so the calls differ in name, description and the identifier
    // that marks their subject.
    const auto announce = [&](const QString& name, const QString& description, const QString& identifier) {
        viewModel->delegate.lock()->showNotificationWithType(OLPLServiceCaseNotificationType::Assigned, u"s12"_s, name,
                                                             description, identifier);
    };
    const QString user = sample::SampleAccount::userName;
    announce(u"Paula"_s, {}, u"a"_s);
    announce({}, u"No sound"_s, u"a"_s);
    announce(user, {}, u"b"_s);
    cause(u"Sign-in notification"_s);
    cause(u"Sign-in notification"_s);

    QStringList texts;
    for (const DesktopNotification& notification : desktop->notifications)
        texts.append(notification.text);
    // Five notifications leave three. The second replaces the first because both have identifier
    // a, b stands alone, and the repeated sign-in replaces itself. The last two have equal texts,
    // yet both remain because they differ in kind.
    EXPECT_EQ(texts, (QStringList{u"s12: No sound"_s, user, user}));
}

} // namespace
} // namespace ol::test
