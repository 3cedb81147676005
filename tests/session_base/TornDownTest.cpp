/*
 * Checks what happens when something asks to be shown after the host has torn its user interface
 * down. The fixture brings the interface up and down before a test body runs, and the tests then
 * go through tables of ways to show or raise something. In the first table nothing may appear, and
 * whoever waits for an answer gets the cancelling one at once; answers are gathered in `endings`,
 * and `released` watches whether the object shown is let go. The second table starts the
 * application anew for each entry, minimises a window, tears the interface down again and checks
 * that the window stays minimised.
 */
#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLPopover.h"
#include "sample_host/session_base/SamplePanels.h"
#include "session_base/client_window/OLClientWindow.h"
#include "tests/core_ui/windows/WindowProbes.h"
#include "tests/support/NothingShows.h"
#include "tests/support/UiTest.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "ui_base/message_boxes/OLMessageBox.h"
#include "ui_base/notifications/OLUserNotificationCenter.h"

#include <QApplication>

namespace ol::test {
namespace {

using testing::ElementsAreArray;

struct Recoverer : ErrorRecoveryDelegate<int> {
    RecoveryOptions recoveryOptions() const override { return {{1, u"Retry"_s}}; }
    void attemptRecovery(int) override { ++attempts; }

    // Stays 0 as long as nobody picks Retry; an error that is never shown must not be recovered
    // from by itself.
    int attempts = 0;
};

// Serves as both content and delegate of the popover, so the loading of the view and the delegate
// calls land in one log, in the order they happen.
struct PopoverContent : probes::View, OLPopoverDelegate {
    void popoverWillShow(OLPopover&) override { log << u"will show"_s; }
    void popoverDidShow(OLPopover&) override { log << u"did show"_s; }
    void popoverDidClose(OLPopover&) override { log << u"did close"_s; }
};

struct SessionContent : OLClientWindowContent {
    SessionContent() { setTitle(u"Looking for your partner"_s); }
};

struct SessionContentFactory : OLClientWindowContentViewControllerFactory {
    OLClientWindowContentType contentType() const override { return OLClientWindowContentType::RemoteControlClient; }
    std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool) override
    {
        return make<SessionContent>();
    }
};

QString answerOf(DialogResult result)
{
    return result == DialogResult::OK ? u"OK"_s : u"cancel"_s;
}

// Keeps "no answer" apart from the numbered buttons, so a box that ended as if its cancel button
// had been pressed would not pass for one that was closed unanswered.
QString answerOf(MessageBoxResult result)
{
    return result == MessageBoxResult::NoAnswer ? u"no answer"_s : u"button %1"_s.arg(int(result));
}

QString answerOf(AlertResult result)
{
    return result == AlertResult::NoAnswer ? u"no answer"_s : u"button %1"_s.arg(int(result));
}

/// Once the host has torn its user interface down, what is asked to show ends at once as if it had been closed.
class TornDownTest : public UiTest {
protected:
    // Members are initialised before this body runs, so `parent` is already there, and `up` is
    // destroyed at the closing brace. Every test body therefore starts with the interface torn
    // down.
    TornDownTest()
    {
        // The host brings its user interface up and tears it down. `parent` was shown meanwhile and stays, as a page
        // or a session window may: sheets and popovers go on it.
        std::optional<Application::UserInterfaceUp> up(std::in_place);
    }

    // `clientWindow` is null unless the session window's entry has run. Its content is taken out
    // here, while the session and the other members are still alive.
    ~TornDownTest() override
    {
        if (clientWindow)
            clientWindow->resetClientWindowContent();
    }

    // The result goes to `endings` through the callback, and the fixture keeps only a weak
    // pointer. Once the caller's pointer is gone, a box that is still alive is being held by
    // something that should have let go of it.
    std::shared_ptr<OLMessageBox> box()
    {
        auto made = sample::messageBoxFactory()->newMessageBoxWithTitle(u"A newer version is ready"_s, {});
        made->setDefaultButtonTitle(u"Install"_s);
        made->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        made->setMessageBoxCallback([this](MessageBoxResult result) { endings << answerOf(result); });
        released = made;
        return made;
    }

    Callback<void(DialogResult)> noteDialog()
    {
        return [this](DialogResult result) { endings << answerOf(result); };
    }

    Callback<void(AlertResult)> noteAlert()
    {
        return [this](AlertResult result) { endings << answerOf(result); };
    }

    const std::shared_ptr<probes::Window> parent = probes::shownWindow();
    const std::shared_ptr<sample::SampleSession> session = make<sample::SampleSession>();
    std::shared_ptr<OLClientWindow> clientWindow;
    QStringList endings;
    // Points to void so that it can watch a box, a panel, a popover or a controller alike. Empty,
    // it counts as expired, so entries that set nothing pass; an object from an earlier entry
    // stays watched until another replaces it.
    std::weak_ptr<void> released;
};

TEST_F(TornDownTest, NothingShowsAndEachWayEndsAtOnceWithItsCancelAnswer)
{
    // The whole table rests on this: with the interface up, the modal entries would wait for an
    // answer that nobody gives.
    ASSERT_FALSE(Application::runsUserInterface());
    const auto recoverer = std::make_shared<Recoverer>();
    const Error error = DelegatingRecoverableError({u"No list"_s, u"Try again."_s}, recoverer);
    const OLAlert alert{.messageText = u"Remove it?"_s, .buttons = {u"Remove"_s, u"Cancel"_s}};
    OLWindow* sheetParent = parent->window();

    // `show` does the asking and may write to the fixture's `endings`; the member `endings` is
    // what must be found there afterwards, in that order.
    struct Way {
        std::string name;
        std::function<void()> show;
        QStringList endings;
    };
    // Entries with an empty list have no one waiting for an answer. The modal message boxes expect
    // "no answer" twice: once from the callback set in `box()` and once from the value that the
    // blocking call returns.
    const std::vector<Way> ways = {
        {"a window controller's window",
         [&] {
             const auto controller = make<probes::Window>();
             controller->setInstance(controller);
             released = controller;
             controller->showWindow();
             // The log is copied right after showWindow, so "will close" has to come during that
             // call and not on a later turn.
             endings << controller->log;
         },
         {u"will close"_s}},
        {"a session window",
         [&] {
             // Kept in the fixture, as a session window outlives the call that shows it. It
             // therefore sets no `released`, and the check on visible widgets is what shows that
             // it stayed hidden.
             clientWindow = make<OLClientWindow>();
             const auto viewModel = make<OLClientWindowContentViewModel>();
             viewModel->contentType.set(OLClientWindowContentType::RemoteControlClient);
             clientWindow->setClientWindowContentViewModel(
                 viewModel, {make<SessionContentFactory>()},
                 OLLeaveSessionControllerFactoryImpl::factoryForRemoteControl(session->leaveSessionViewModelFactory(),
                                                                              sample::messageBoxFactory()));
         },
         {}},
        {"a session panel",
         [&] {
             const auto panel =
                 sample::widgetPanelFactory(*session)->newWidgetPanelWithScalingMediator(sample::widgetPanelOptions());
             panel->showWindow();
             // `panel` is the only pointer kept here, so the panel must be gone when this function
             // returns and the loop has settled.
             released = panel;
         },
         {}},
        {"a popover",
         [&] {
             const auto content = make<PopoverContent>();
             const auto popover = make<OLPopover>(content);
             popover->setDelegate(content);
             popover->showRelativeToRect({}, parent->ui->ok, Qt::BottomEdge);
             released = popover;
             // The popover loads its content and announces that it will show, then closes without
             // "did show". A delegate that prepares in the first call still gets the closing one
             // to clean up.
             endings << content->log;
         },
         {u"load"_s, u"will show"_s, u"did close"_s}},
        {"a sheet", [&] { sheetParent->olBeginSheet(make<probes::Dialog>(), noteDialog()); }, {u"cancel"_s}},
        {"a sheet that is run",
         [&] { endings << answerOf(sheetParent->runSheet(make<probes::Dialog>())); },
         {u"cancel"_s}},
        {"a modal run", [&] { endings << answerOf(make<probes::Dialog>()->runModal()); }, {u"cancel"_s}},
        {"a message box", [&] { box()->showMessageBox(); }, {u"no answer"_s}},
        {"a message box as a sheet", [&] { box()->showMessageBoxAsSheet(sheetParent); }, {u"no answer"_s}},
        {"a modal message box",
         [&] { endings << answerOf(box()->showMessageBoxModal()); },
         {u"no answer"_s, u"no answer"_s}},
        {"a modal message box as a sheet",
         [&] { endings << answerOf(box()->showMessageBoxModalAsSheet(sheetParent)); },
         {u"no answer"_s, u"no answer"_s}},
        {"an alert's sheet", [&] { alert.beginSheet(sheetParent, noteAlert()); }, {u"no answer"_s}},
        {"an alert of its own", [&] { alert.beginSheet(nullptr, noteAlert()); }, {u"no answer"_s}},
        {"an alert's modal run", [&] { endings << answerOf(alert.runModal()); }, {u"no answer"_s}},
        {"presentError", [&] { presentError(error); }, {}},
        {"presentErrorAsSheet", [&] { presentErrorAsSheet(error, sheetParent); }, {}},
        {"a notification", [&] { make<OLUserNotificationCenter>()->deliver({.title = u"Transfer done"_s}); }, {}},
        {"a request for attention", [&] { Application::requestUserAttention(); }, {}},
        {"an open panel", [&] { endings << QString::number(Desktop::current().runOpenPanel({}).size()); }, {u"0"_s}},
        {"an open panel as a sheet",
         [&] {
             // The callback has to run with an empty list; if it were dropped, the caller would
             // wait for good. Here that gives "0".
             Desktop::current().beginOpenPanel(
                 {}, sheetParent, [this](const QList<QUrl>& urls) { endings << QString::number(urls.size()); });
         },
         {u"0"_s}},
        {"a save panel",
         [&] { endings << (Desktop::current().runSavePanel({}) ? u"chosen"_s : u"none"_s); },
         {u"none"_s}},
        {"an address",
         [&] { endings << (openAsURL(u"https://example.org/update"_s) ? u"opened"_s : u"not"_s); },
         {u"not"_s}},
    };

    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        endings.clear();
        {
            // Settling takes place while `nothing` is alive, so something that is put off and
            // comes up a turn later is caught as well.
            const NothingShows nothing(*desktop, "after the host had torn its user interface down, for " + way.name);
            way.show();
            settle();
        }
        // Compares the whole list, so an answer that arrives twice fails like one that is missing.
        EXPECT_THAT(endings, ElementsAreArray(way.endings));
        EXPECT_TRUE(released.expired()) << "It is still held";
        // A modal run or a sheet that ended must leave no trace, or it would block the entries
        // after it.
        EXPECT_EQ(Application::modalWindow(), nullptr);
        EXPECT_FALSE(sheetParent->attachedSheet());
        // Hidden widgets may remain, but the one window allowed to be visible is the parent, which
        // was shown before the teardown.
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_TRUE(!widget->isVisible() || widget == sheetParent) << widget->metaObject()->className();
    }
    EXPECT_EQ(recoverer->attempts, 0);
}

// Restoring a window, or raising and activating it, would bring it back from the task bar.
TEST_F(TornDownTest, AMinimisedWindowStaysMinimisedWhoeverAsks)
{
    // `held` keeps a controller or a panel alive whatever its type, which keeps the plain `window`
    // pointer valid for the turn.
    struct Shown {
        std::shared_ptr<void> held;
        OLWindow* window = nullptr;
        std::function<void()> showWindow;
    };
    // Chooses what is minimised: an ordinary window, the same kind of window inside a modal run,
    // or a session panel. Entries that name none get an ordinary window.
    enum class Kind { Window, ModalWindow, SessionPanel };
    struct Way {
        std::string name;
        std::function<void(Shown&)> ask;
        Kind kind = Kind::Window;
    };
    const std::vector<Way> ways = {
        {"its controller's showWindow", [](Shown& shown) { shown.showWindow(); }},
        {"makeKeyAndOrderFront", [](Shown& shown) { shown.window->makeKeyAndOrderFront(); }},
        {"orderFront", [](Shown& shown) { shown.window->orderFront(); }},
        {"orderBack", [](Shown& shown) { shown.window->orderBack(); }},
        {"deminiaturize", [](Shown& shown) { shown.window->deminiaturize(); }},
        {"the application's activate", [](Shown&) { Application::activate(); }, Kind::ModalWindow},
        {"a session panel's showWindow", [](Shown& shown) { shown.showWindow(); }, Kind::SessionPanel},
        {"a session panel's late activation of a widget",
         [this](Shown&) { session->panel->activateWidgetCallback(OLWidgetIdentifier::sessionList); },
         Kind::SessionPanel},
    };
    // Done once for all entries; each turn then checks that `parent` has not come back either.
    parent->window()->miniaturize();

    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The interface is down from the fixture and again after every turn. Without this the
        // window would not show in the first place, and there would be nothing to minimise.
        Application::startAnew();
        Shown shown;
        if (way.kind == Kind::SessionPanel) {
            const auto panel =
                sample::widgetPanelFactory(*session)->newWidgetPanelWithScalingMediator(sample::widgetPanelOptions());
            shown = {panel, panel->window(), [panel] { panel->showWindow(); }};
        } else {
            const auto controller = make<probes::Window>();
            shown = {controller, controller->window(), [controller] { controller->showWindow(); }};
        }

        // The order matters: the window must have settled on screen before it is minimised, and
        // the teardown follows with no turn of the event loop between. Only then is the window
        // asked to return, under the same watch as in the first test.
        const auto minimiseTearDownAndAsk = [&] {
            settle();
            shown.window->miniaturize();
            {
                const Application::UserInterfaceUp up; // Torn down on the turn that it was minimised.
            }
            {
                const NothingShows nothing(*desktop,
                                           "after the host had torn its user interface down, for " + way.name);
                way.ask(shown);
                settle();
            }
            EXPECT_TRUE(shown.window->isMinimized());
            EXPECT_FALSE(parent->window()->isOnScreen());
            // Closes the window at the end of its turn, so that the next entry does not start with
            // it still minimised.
            shown.window->close();
        };
        if (way.kind == Kind::ModalWindow) {
            // runModalForWindow blocks, so the steps are handed over beforehand and run inside the
            // modal loop. The other kinds show their window first and then run the same steps
            // directly.
            whileBlocked(minimiseTearDownAndAsk);
            Application::runModalForWindow(shown.window);
        } else {
            shown.showWindow();
            minimiseTearDownAndAsk();
        }
    }
}

} // namespace
} // namespace ol::test
