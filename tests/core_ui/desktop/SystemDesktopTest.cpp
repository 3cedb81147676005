/*
 * Runs SystemDesktop on a private session bus and looks at what reaches the bus, the screen and
 * the window icon. The suite sets up that bus before its first test; a test then creates a
 * FakeBusService to play the notification server, the portal or the file manager, or goes without
 * one to see the fallback. Answers arrive only as the event loop turns, so tests wait for them and
 * collect reactions in lists, whose order and length are compared.
 */
#include "core_ui/desktop/SystemDesktop.h"

#include "core_ui/desktop/StatusItem.h"
#include "core_ui/desktop/system/NotificationPopup.h"
#include "core_ui/desktop/system/SessionBus.h"
#include "core_ui/desktop/system/StatusItemWindow.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "tests/core_ui/desktop/FakeBusService.h"
#include "tests/support/UiTest.h"

#include <QApplication>
#include <QDBusVariant>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A window that is closed or hidden but still waits for its deletion is not counted.
template <typename Window>
QList<Window*> shown()
{
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

/// Notes what would be opened, where the real one would start a file manager.
struct DesktopWithoutPrograms : SystemDesktop {
    bool openURLOnMachine(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

class SystemDesktopTest : public UiTest {
protected:
    // Runs once before the first fixture is built, and so before its SystemDesktop member could
    // use the session bus.
    static void SetUpTestSuite() { usePrivateSessionBus(); }

    DesktopNotification notification(const QString& key, const QString& text = {})
    {
        return {.key = key,
                .title = u"Title"_s,
                .text = text,
                .clicked = [this, key] { reactions.append(u"clicked "_s + key); },
                .dismissed = [this, key] { reactions.append(u"dismissed "_s + key); }};
    }

    DesktopWithoutPrograms system;
    QStringList reactions;
};

struct FakeNotificationServer : FakeBusService {
    static constexpr auto name = "org.freedesktop.Notifications"_L1;

    FakeNotificationServer()
        : FakeBusService(name, u"/org/freedesktop/Notifications"_s)
    {
        // Announces that bodies are read as markup, which obliges the sender to escape plain text.
        methods[u"GetCapabilities"_s] = [](auto) { return QVariantList{QStringList{u"body-markup"_s}}; };
        methods[u"Notify"_s] = [this](const QVariantList& arguments) {
            // The second argument names a notification to replace. Zero asks for a new one, so the
            // first three get the ids 1, 2 and 3, while any other value is kept as the id.
            const uint id = arguments[1].toUInt() != 0 ? arguments[1].toUInt() : ++lastId;
            bodies[id] = arguments[4].toString();
            // Runs before the reply is sent, so a test can act while the sender does not know the
            // id yet.
            didNotify();
            return QVariantList{id};
        };
        methods[u"GetServerInformation"_s] = [](auto) {
            return QVariantList{u"Test"_s, u"Orvalink"_s, u"1.0"_s, u"1.2"_s};
        };
        methods[u"CloseNotification"_s] = [this](const QVariantList& arguments) {
            bodies.remove(arguments[0].toUInt());
            return QVariantList();
        };
    }

    bool comesToShow(const QStringList& expected) const
    {
        // Without the check of lastId an empty expectation would pass before anything was shown.
        // The map is sorted by id, so bodies come in order of creation.
        return QTest::qWaitFor([&] { return lastId != 0 && bodies.values() == expected; });
    }

    QMap<uint, QString> bodies;
    uint lastId = 0;
    Callback<void()> didNotify;
};

/// Whether the notification service, or the bus for want of one, has answered all that was asked of it before, and
/// all that those answers led to.
bool notificationServiceHasAnswered()
{
    const BusService service{FakeNotificationServer::name, u"/org/freedesktop/Notifications"_s,
                             FakeNotificationServer::name};
    QObject context;
    int answers = 0;
    // D-Bus keeps the order of messages between two peers, so the first answer comes after those
    // to earlier calls. Asking again from within it gives the calls that those answers led to
    // their turn too. An error reply for want of a server counts as an answer.
    std::function<void()> ask = [&] {
        service.call(u"GetServerInformation"_s, {}, &context, [&](const BusReply&) {
            if (++answers == 1)
                ask();
        });
    };
    ask();
    return QTest::qWaitFor([&] { return answers == 2; });
}

TEST_F(SystemDesktopTest, ANotificationServerGetsPlainTextAndReportsWhatTheUserDid)
{
    FakeNotificationServer server;
    system.showNotification(notification(u"a"_s, u"<b>x</b> &"_s));
    system.showNotification(notification(u"b"_s, u"first"_s));
    system.showNotification(notification(u"c"_s, u"expires"_s));
    ASSERT_TRUE(server.comesToShow({u"&lt;b&gt;x&lt;/b&gt; &amp;"_s, u"first"_s, u"expires"_s}));

    server.emitSignal(server.name, u"ActionInvoked"_s, {77U, u"default"_s}); // Another application's.
    server.emitSignal(server.name, u"NotificationClosed"_s, {3U, 1U});
    server.emitSignal(server.name, u"ActionInvoked"_s, {1U, u"default"_s});
    // A click is followed by the closing of the same notification. As a was already reported as
    // clicked, this must not add a dismissal, whereas b, closed by the user with reason 2, is
    // reported as dismissed.
    server.emitSignal(server.name, u"NotificationClosed"_s, {1U, 2U});
    server.emitSignal(server.name, u"NotificationClosed"_s, {2U, 2U});
    // Signals arrive in the order they were sent, so a wrong reaction to the foreign id 77 or to
    // the expired c would stand ahead of these two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reactions.size() >= 2; }));
    EXPECT_THAT(reactions, ElementsAre(u"clicked a"_s, u"dismissed b"_s));
    EXPECT_THAT(shown<NotificationPopup>(), IsEmpty());
}

TEST_F(SystemDesktopTest, ReplacingOrWithdrawingBeforeTheServerAnswersLeavesNothingStale)
{
    FakeNotificationServer server;
    // Replaces the notification while the server is still handling the old one. The callback
    // clears itself first, else the second Notify would call it again, and so on without end.
    server.didNotify = [&] {
        server.didNotify = nullptr;
        system.showNotification(notification(u"a"_s, u"new"_s));
    };
    system.showNotification(notification(u"a"_s, u"old"_s));
    ASSERT_TRUE(server.comesToShow({u"new"_s}));

    // Withdraws while Notify is unanswered. The server still holds the body from before, so the
    // wait for none cannot succeed too early.
    server.didNotify = [&] { system.withdrawNotification(u"a"_s); };
    system.showNotification(notification(u"a"_s, u"newer"_s));
    EXPECT_TRUE(server.comesToShow({}));
}

TEST_F(SystemDesktopTest, WithoutAServerOurOwnPopupsStandIn)
{
    const auto popup = [](const QString& key) {
        const auto popups = shown<NotificationPopup>();
        return *std::ranges::find(popups, key, &NotificationPopup::key);
    };
    // The second c replaces the first, so four calls make three popups.
    for (const QString& key : {u"a"_s, u"b"_s, u"c"_s, u"c"_s})
        system.showNotification(notification(key, QString(5000, u'W')));
    ASSERT_TRUE(QTest::qWaitFor([] { return shown<NotificationPopup>().size() == 3; }));
    EXPECT_FALSE(popup(u"a"_s)->geometry().intersects(popup(u"b"_s)->geometry()));
    EXPECT_LT(popup(u"a"_s)->height(), 150);

    QTest::mouseClick(popup(u"a"_s), Qt::LeftButton);
    QTest::mouseClick(popup(u"b"_s)->findChild<QToolButton*>(), Qt::LeftButton);
    // Lets c run out, which counts neither as a click nor as a dismissal.
    desktop->advance(NotificationPopup::lifetime);
    EXPECT_THAT(reactions, ElementsAre(u"clicked a"_s, u"dismissed b"_s));
    EXPECT_THAT(shown<NotificationPopup>(), IsEmpty());
}

TEST_F(SystemDesktopTest, ANotificationThatTheBusAnswersForAfterTeardownShowsNowhere)
{
    for (const bool hasServer : {false, true}) {
        SCOPED_TRACE(hasServer ? "with a server" : "without one");
        std::optional<FakeNotificationServer> server;
        if (hasServer)
            server.emplace();
        const QString key = hasServer ? u"by the server"_s : u"by us"_s;
        system.showNotification(notification(key, u"Transfer done"_s));
        {
            const Application::UserInterfaceUp up; // Brought up and torn down on the same turn.
        }

        // An expectation that nothing shows would pass at once if it did not first wait for the
        // answers that could bring something up.
        ASSERT_TRUE(notificationServiceHasAnswered());
        EXPECT_THAT(shown<NotificationPopup>(), IsEmpty());
        if (server) {
            EXPECT_THAT(server->calls.value(u"Notify"_s), IsEmpty());
        }
        system.withdrawNotification(key);
        Application::startAnew();
    }
}

TEST_F(SystemDesktopTest, FollowsThePortalsColorSchemeWithoutWaitingForIt)
{
    FakeBusService portal(u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s);
    portal.methods[u"Read"_s] = [](auto) {
        // Read wraps the value in two variants, while the SettingChanged signal below wraps it in
        // one; both forms have to be unpacked.
        return QVariantList{QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1U))))};
    };
    const SystemDesktop started;
    EXPECT_THAT(portal.calls, IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.appearance() == Appearance::Dark; }));

    portal.emitSignal(u"org.freedesktop.portal.Settings"_s, u"SettingChanged"_s,
                      {u"org.freedesktop.appearance"_s, u"color-scheme"_s, QVariant::fromValue(QDBusVariant(2U))});
    EXPECT_TRUE(QTest::qWaitFor([&] { return started.appearance() == Appearance::Light; }));
}

TEST_F(SystemDesktopTest, RevealingAsksTheFileManagerElseOpensOnlyFolders)
{
    const QTemporaryDir folder;
    QFile script(folder.filePath(u"run me.sh"_s));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    const QUrl scriptUrl = QUrl::fromLocalFile(script.fileName());

    // The parent of the second path is the script itself, and opening that could run it. The
    // script is also listed twice, yet its folder may open once. The wait is for the bus to report
    // that there is no file manager.
    system.revealFiles({scriptUrl, QUrl::fromLocalFile(script.fileName() + u"/inside"_s), scriptUrl});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !system.opened.isEmpty(); }));
    EXPECT_THAT(system.opened, ElementsAre(QUrl::fromLocalFile(folder.path())));

    FakeBusService fileManager(u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s);
    system.revealFiles({scriptUrl});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.calls.isEmpty(); }));
    // The file manager gets encoded addresses, in which the space of the script's name is %20.
    EXPECT_THAT(fileManager.calls[u"ShowItems"_s][0][0].toStringList(),
                ElementsAre(scriptUrl.toString(QUrl::FullyEncoded)));
}

TEST_F(SystemDesktopTest, WithoutATrayAWindowCarriesTheStatusItem)
{
    QMenu menu;
    menu.addAction(u"Quit"_s);
    auto item = system.newStatusItem();
    item->setMenu(&menu);
    StatusItemWindow* window = shown<StatusItemWindow>().value(0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(item->isShown());

    QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());
    menu.close();

    // A minimized window shows the user no status item, so it counts as not shown.
    window->showMinimized();
    EXPECT_FALSE(item->isShown());
    item.reset();
    EXPECT_THAT(shown<StatusItemWindow>(), IsEmpty());
}

TEST_F(SystemDesktopTest, TheDockTileMarksTheIconAndGivesItBack)
{
    // Equal cache keys mean the same icon and not one that looks alike, so they reveal both a
    // needless redraw and a missing return.
    const qint64 plain = QGuiApplication::windowIcon().cacheKey();
    system.dockTile.badgeLabel.set(u"3"_s);
    system.dockTile.progress.set(0.5);
    const qint64 marked = QGuiApplication::windowIcon().cacheKey();
    EXPECT_NE(marked, plain);
    EXPECT_EQ(system.applicationIcon().cacheKey(), plain);

    // A step from 0.5 to 0.501 is too small to see and must not draw the icon again.
    system.dockTile.progress.set(0.501);
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), marked);

    system.dockTile.badgeLabel.set(std::nullopt);
    system.dockTile.progress.set(std::nullopt);
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), plain);
}

TEST_F(SystemDesktopTest, AnOpenPanelCompletesOnceAlsoWhenItsWindowGoes)
{
    auto window = std::make_unique<QWidget>();
    window->show();
    QList<QList<QUrl>> answers;
    const auto note = [&](const QList<QUrl>& urls) { answers.append(urls); };

    system.beginOpenPanel({}, window.get(), note);
    shown<QFileDialog>().constFirst()->reject();
    system.beginOpenPanel({}, window.get(), note);
    window.reset();
    // Gives deferred deletions and queued calls their turn, so that a second answer for the same
    // panel would show up in the list.
    QCoreApplication::processEvents();
    EXPECT_THAT(answers, ElementsAre(IsEmpty(), IsEmpty()));
}

TEST_F(SystemDesktopTest, APanelOnOneOfOurWindowsEndsAsTheWindowCloses)
{
    struct Way {
        std::string name;
        std::function<void(OLWindow*, QStringList& answers)> show;
    };
    const auto count = [](const QList<QUrl>& urls) { return QString::number(urls.size()); };
    // The two panels that are run take no window, so they have to attach to the active one, and
    // their calls return only once the panel has ended.
    const std::vector<Way> ways = {
        {"begun",
         [&](OLWindow* window, QStringList& answers) {
             system.beginOpenPanel({}, window, [&](const QList<QUrl>& urls) { answers << count(urls); });
         }},
        {"run", [&](OLWindow*, QStringList& answers) { answers << count(system.runOpenPanel({})); }},
        {"to save", [&](OLWindow*, QStringList& answers) { answers << (system.runSavePanel({}) ? u"1"_s : u"0"_s); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto window = std::make_unique<OLWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        QStringList answers;
        // Has to be arranged before the panel is shown: a panel that is run blocks in its own
        // event loop, and from there this closes the window. The begun one gets there through
        // processEvents.
        whileBlocked([&] {
            const auto panels = shown<QFileDialog>();
            EXPECT_EQ(panels.size(), 1);
            EXPECT_TRUE(panels.isEmpty() || panels.constFirst()->parentWidget() == window.get());
            window->close();
            // Else nothing would end a panel that is run.
            whileBlocked([] {
                for (QFileDialog* left : shown<QFileDialog>()) {
                    ADD_FAILURE() << "The panel stayed after its window had closed";
                    left->reject();
                }
            });
        });
        way.show(window.get(), answers);
        QCoreApplication::processEvents();
        EXPECT_THAT(shown<QFileDialog>(), IsEmpty());
        EXPECT_THAT(answers, ElementsAre(u"0"_s));

        // Destroying the window after it has closed must not complete the panel a second time.
        window.reset();
        QCoreApplication::processEvents();
        EXPECT_THAT(answers, ElementsAre(u"0"_s));
    }
}

TEST_F(SystemDesktopTest, AddingTheExtensionNeverReplacesAFileUnasked)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QFile(folder.filePath(u"taken.png"_s)).open(QIODevice::WriteOnly));

    QStringList namesToType{u"taken"_s, u"free"_s};
    QTimer user;
    // Plays the user from a timer because runSavePanel blocks. The first tick enters taken, which
    // becomes the existing taken.png and must not be accepted without asking; a later tick finds
    // the panel still there and enters free, which becomes free.png. PNG is the second format,
    // hence index 1.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (QFileDialog* dialog = shown<QFileDialog>().value(0)) {
            auto* field = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            dialog->selectNameFilter(u"PNG (*.png)"_s);
            field->setText(folder.filePath(namesToType.takeFirst()));
            // QFileDialog declares accept as protected, while it is public in QDialog.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    user.start(1ms);

    const auto choice = system.runSavePanel({.formats = {{u"GIF (*.gif)"_s, u"gif"_s}, {u"PNG (*.png)"_s, u"png"_s}}});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->url.toLocalFile(), folder.filePath(u"free.png"_s));
    EXPECT_EQ(choice->formatIndex, 1);
}

TEST_F(SystemDesktopTest, AScheduledCallMayDestroyItsContext)
{
    auto context = std::make_unique<QObject>();
    system.schedule(0ms, context.get(), [&] { context.reset(); });
    // Falls due after the first call has destroyed the context both share, so it must never run.
    system.schedule(1ms, context.get(), [] { FAIL(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context; }));
}

TEST_F(SystemDesktopTest, OnlyAWholeAddressIsOpened)
{
    for (const QString& text : {QString(), u"/usr/bin/true"_s, u"no address"_s, u"https://exa mple.com"_s})
        EXPECT_FALSE(openAsURL(text)) << text.toStdString();
    EXPECT_TRUE(openAsURL(u"https://example.com/help"_s));
    // That the list holds this one address also shows that none of the refused texts, such as the
    // bare path, was passed on.
    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"https://example.com/help"_s)));
}

} // namespace
} // namespace ol::test
