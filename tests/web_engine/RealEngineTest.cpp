/*
 * Runs the web view on the web engine itself, with pages from a loopback server or given as HTML.
 * The fixture's handlers record load results, offered links and page calls, and the tests turn the
 * event loop until the expected entry appears, because the engine works in processes of its own.
 * Where a load is meant to end without a report, a test waits for isLoading() to turn false
 * instead, since the load() helper waits for a result.
 */
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "sample_host/ui_base/web/LoopbackServer.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/NothingShows.h"
#include "tests/support/Printers.h"
#include "ui_base/web/WebView.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <csignal>

namespace ol {
namespace {

using namespace std::chrono_literals;
using sample::HttpRequest;
using sample::HttpResponse;
using testing::ElementsAre;
using Outcome = WebLoadResult::Outcome;

// The engine logs warnings as it starts, so these tests do without UiTest.
class RealEngine : public testing::Test {
protected:
    RealEngine()
    {
        view.didEndLoading = [this](const WebLoadResult& result) { results.append(result); };
        // Returning true takes the link away from the view, so a path of /handled stands for a
        // link the host deals with itself.
        view.handleLink = [this](const WebLink& link) {
            links.append(link.url);
            return link.url.path() == u"/handled";
        };
        view.handlePageCall = [this](const QString& name, const QVariantList& arguments) {
            pageCalls.append(QVariantList{name} + arguments);
            return u"answer"_s;
        };
        view.resize(400, 300);
    }

    // Turns the event loop until the condition holds, so the 30 seconds are spent only when
    // something is wrong.
    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30'000); }

    QUrl serve(const QString& path, const QString& html) { return server.route(path, HttpResponse::page(html)); }

    WebLoadResult load(const WebRequest& request)
    {
        // Cleared first, or the wait below would end at once on the result of an earlier load.
        results.clear();
        view.load(request);
        EXPECT_TRUE(eventually([this] { return !results.isEmpty(); }));
        // If nothing was reported, a made-up failure stands in for the missing entry.
        return results.value(0, {.outcome = Outcome::Failed});
    }

    WebLoadResult load(const QUrl& url) { return load({.content = {url}}); }

    /// Input is lost until the engine has drawn its first frame, so this clicks until it has an effect.
    bool clickUntil(const std::function<bool()>& condition)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Sent to the native window, so the view has to be shown before this is called. A page
            // may receive several clicks before the condition is seen to hold.
            QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, view.rect().center());
            if (QTest::qWaitFor(condition, 1000))
                return true;
        }
        return false;
    }

    sample::LoopbackServer server;
    QList<WebLoadResult> results;
    QList<QUrl> links;
    QList<QVariantList> pageCalls;
    // Declared last and so destroyed first, while the server and the lists its handlers write to
    // still exist.
    WebView view;
};

QString linkFillingThePage(const QString& attributes)
{
    // A fixed element with no inset covers the whole page, so a click in the middle of the view is
    // sure to hit the link.
    return u"<a style='position:fixed;inset:0' %1>Link</a>"_s.arg(attributes);
}

TEST_F(RealEngine, LoadsWhileHiddenAndGivesOnlyARealTitle)
{
    const WebLoadResult result = load(serve(u"/titled"_s, u"<title>Offer</title>Text"_s));
    EXPECT_EQ(result.outcome, Outcome::Loaded);
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(view.title(), u"Offer");
    EXPECT_FALSE(view.isLoading());

    serve(u"/"_s, u"Text"_s);
    serve(u"/a b"_s, u"Text"_s);
    // Neither page has a title. An engine may offer the address in its place, in one spelling or
    // another, and the view has to give an empty title for a bare host as well as for a path with
    // escapes, a query and a fragment.
    for (const QString& path : {u""_s, u"/a%20b?x=%C3%A4&y=1#z"_s}) {
        EXPECT_EQ(load(server.urlFor(path)).outcome, Outcome::Loaded);
        EXPECT_EQ(view.title().toStdString(), "");
    }
    // Loads the host asked for itself are not offered to it as links.
    EXPECT_TRUE(links.isEmpty());
}

TEST_F(RealEngine, ReportsAnHttpErrorWithItsStatusAndShowsItsPage)
{
    // Nobody answers a challenge, so it is the server's page that is shown.
    for (const auto& response : {HttpResponse{404, "<title>Gone</title>Gone"}, HttpResponse{500, "Broken"},
                                 HttpResponse{403}, HttpResponse::challenge(u"<title>Sign in</title>Who?"_s)}) {
        // Each round routes the same path again with its own response. The 403 has no body at all,
        // and must still be told as an HTTP error and not as a failed load.
        const WebLoadResult result = load(server.route(u"/error"_s, response));
        EXPECT_EQ(result.outcome, Outcome::HttpError) << response.status;
        EXPECT_EQ(result.httpStatus, response.status);
    }
    EXPECT_EQ(view.title(), u"Sign in");
}

TEST_F(RealEngine, OffersARedirectAndFollowsItUnlessItIsHandled)
{
    const QUrl target = serve(u"/target"_s, u"<title>Target</title>"_s);
    // The target's path is not /handled, so the handler lets it through and the load goes on to
    // the end.
    EXPECT_EQ(load(server.route(u"/first"_s, HttpResponse::redirect(target))).outcome, Outcome::Loaded);
    EXPECT_EQ(view.title(), u"Target");
    EXPECT_THAT(links, ElementsAre(target));

    results.clear();
    // This redirect is taken by the handler, which ends the load without any result.
    view.load({.content = {server.route(u"/second"_s, HttpResponse::redirect(server.urlFor(u"/handled"_s)))}});
    EXPECT_TRUE(eventually([this] { return !view.isLoading(); }));
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(RealEngine, OffersARedirectToAnotherSchemeWithoutFollowingIt)
{
    const QUrl target(u"orvalink://signed-in"_s);
    view.load({.content = {server.route(u"/"_s, HttpResponse::redirect(target))}});
    EXPECT_TRUE(eventually([this] { return !view.isLoading(); }));
    // The handler returned false for this address, yet the view does not try to load it; the load
    // just ends.
    EXPECT_THAT(links, ElementsAre(target));
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(RealEngine, TimesOutOnceWhenTheServerIsSilentButNotForASlowPicture)
{
    // The view's time-out runs on this clock, while the engine and the server go on in real time.
    // That is why each advance below first waits for a request to arrive.
    const auto desktop = std::make_shared<test::FakeDesktop>();
    Desktop::replace(desktop);
    int unanswered = 0;
    const QUrl silent = server.route(u"/silent"_s, [&](const HttpRequest&) {
        ++unanswered;
        return std::nullopt;
    });

    view.load({.content = {silent}, .timeout = 30s});
    ASSERT_TRUE(eventually([&] { return unanswered == 1; }));
    desktop->advance(30s);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().outcome, Outcome::TimedOut);

    // The page itself is answered and only its picture hangs, which is the second unanswered
    // request. Progress above 10 shows that the page has begun to arrive.
    view.load({.content = {serve(u"/slow"_s, u"<p>Text</p><img src='/silent'>"_s)}, .timeout = 30s});
    ASSERT_TRUE(eventually([&] { return unanswered == 2 && view.progress() > 10; }));
    desktop->advance(30s);
    // Still the one result of the first load: 30 seconds no longer end a load whose page is
    // already coming in.
    EXPECT_EQ(results.size(), 1);
}

TEST_F(RealEngine, TellsAFailedSecureConnectionFromAnUnreachableServer)
{
    QTcpServer notSecure;
    ASSERT_TRUE(notSecure.listen(QHostAddress::LocalHost));
    // Answers the start of a TLS handshake with plain text, so the connection is made but cannot
    // be secured.
    QObject::connect(&notSecure, &QTcpServer::newConnection,
                     [&] { notSecure.nextPendingConnection()->write("Plain text\r\n"); });
    const QUrl url(u"https://127.0.0.1:%1/"_s.arg(notSecure.serverPort()));
    EXPECT_EQ(load(url).outcome, Outcome::CertificateError);

    // With the port closed the same address refuses the connection, which is a plain failure in
    // the engine's own words.
    notSecure.close();
    const WebLoadResult result = load(url);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.description, u"Connection refused");
}

TEST_F(RealEngine, RefusesASelfSignedCertificate)
{
    QProcess openssl;
    // With the key sent to standard output and no file named for the certificate, both come out as
    // PEM in one text. It is read twice below, once for each.
    openssl.startCommand(u"openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout -"_s);
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray keyAndCertificate = openssl.readAllStandardOutput();

    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(keyAndCertificate));
    configuration.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
    // Concerns the client's certificate, which this server does not ask for. The engine's check of
    // the server is unaffected.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer untrusted;
    untrusted.setSslConfiguration(configuration);
    ASSERT_TRUE(untrusted.listen(QHostAddress::LocalHost));

    const WebLoadResult result = load(QUrl(u"https://127.0.0.1:%1/"_s.arg(untrusted.serverPort())));
    EXPECT_EQ(result.outcome, Outcome::CertificateError);
    constexpr int unknownAuthority = -202;
    EXPECT_EQ(result.errorCode, unknownAuthority);
}

TEST_F(RealEngine, KeepsCookiesWithinALoadOnly)
{
    QList<QByteArray> cookies;
    const QUrl end = server.route(u"/end"_s, [&](const HttpRequest& request) {
        cookies.append(request.headers.value("cookie"));
        return HttpResponse::page(u"Text"_s);
    });
    HttpResponse signIn = HttpResponse::redirect(end);
    signIn.headers.append("Set-Cookie: session=1; Max-Age=600");

    // The redirect sets the cookie and leads to /end within the same load, so the first request
    // there carries it. The second load sends none, although Max-Age would keep it for ten
    // minutes.
    load(server.route(u"/sign-in"_s, signIn));
    load(end);
    EXPECT_THAT(cookies, ElementsAre("session=1", ""));
}

TEST_F(RealEngine, AbandonsADownload)
{
    // The header turns the response into a download. The view drops it, and the load ends without
    // a result.
    view.load({.content = {server.route(u"/file"_s, {.body = "x", .headers = {"Content-Disposition: attachment"}})}});
    EXPECT_TRUE(eventually([this] { return !view.isLoading(); }));
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(RealEngine, OffersLinksAndFollowsANewWindowInTheSameView)
{
    view.show();
    const QUrl next =
        serve(u"/next"_s, u"<title>Next</title>"_s + linkFillingThePage(u"href='mailto:a@example.com'"_s));
    // The link asks for a new window, but its page has to open in this same view.
    load(serve(u"/"_s, linkFillingThePage(u"href='/next' target='_blank'"_s)));

    ASSERT_TRUE(clickUntil([this] { return !links.isEmpty(); }));
    EXPECT_EQ(links.first(), next);
    // Waits for the second page to finish, so that the following clicks land on its mail link and
    // not on the first page.
    ASSERT_TRUE(eventually([this] { return view.title() == u"Next" && !view.isLoading(); }));

    // Looks at the last link, as repeated clicks may have added the first one more than once. The
    // mail link is offered but not followed, so the title stays.
    EXPECT_TRUE(clickUntil([this] { return links.last().scheme() == u"mailto"; }));
    EXPECT_EQ(view.title(), u"Next");
}

TEST_F(RealEngine, HasABridgeOnlyWhereAskedForAndNotInFrames)
{
    // The frame comes from the same origin, so it may add its own findings to the title of the
    // page around it.
    serve(u"/frame"_s, u"<script>parent.document.title += typeof host + typeof qt</script>"_s);
    const QUrl url =
        serve(u"/"_s, u"<script>document.title = typeof host + ','</script><iframe src='/frame'></iframe>"_s);

    // The title is put together from three parts: the page's host, a comma, and the frame's host
    // and qt. With the bridge, only the first part changes, from undefined to object.
    load(url);
    EXPECT_TRUE(eventually([this] { return view.title() == u"undefined,undefinedundefined"; }))
        << view.title().toStdString();
    load({.content = {url}, .hasBridge = true});
    EXPECT_TRUE(eventually([this] { return view.title() == u"object,undefinedundefined"; }))
        << view.title().toStdString();
}

TEST_F(RealEngine, CarriesCallsBothWaysAsData)
{
    // Quotes, a closing script tag, a line separator and a place marker would each break out of or
    // alter a call that was pasted together as text.
    const QString hostile = u"\"'); host.call('injected'); //</script>\n\u2028%1"_s;
    view.load({.content = {.html = uR"(<script>
        var tabs = { name: "tabs", async select(text, number) {
            host.call("done", await host.call(this.name, text, number + 1));
        } };
    </script>)"_s},
               .hasBridge = true});
    // This is an expression and not the name of a function, so it must not run; otherwise injected
    // would be among the page calls.
    view.callFunction(u"host.call('injected')"_s);
    // The dotted name has to be called on its object, or this.name would not be tabs. The page
    // first sends tabs, the text and 1 + 1 = 2, then passes on the answer it got as done.
    view.callFunction(u"tabs.select"_s, {hostile, 1});

    ASSERT_TRUE(eventually([this] { return pageCalls.size() >= 2; }));
    EXPECT_THAT(pageCalls, ElementsAre(QVariantList{u"tabs"_s, hostile, 2}, QVariantList{u"done"_s, u"answer"_s}));
    EXPECT_EQ(view.title().toStdString(), "");
}

TEST_F(RealEngine, APageWithABridgeStaysWhereItIsAndFollowsTheTheme)
{
    // If the page were ever left for this one, its script would add a call named other to the list
    // below.
    const QUrl other = serve(u"/other"_s, u"<script>host.call('other')</script>"_s);
    load({.content = {.html = uR"(<script>
        const report = () => host.call(document.documentElement.dataset.appearance);
        const leave = address => location = address;
        Object.assign(window, { report, leave });
        report();
    </script>)"_s},
          .hasBridge = true});

    // The page tries to leave by script. The address is offered as a link and not followed, so the
    // functions called next are still there.
    view.callFunction(u"leave"_s, {other.toString()});
    ASSERT_TRUE(eventually([this] { return !links.isEmpty(); }));
    Theme::setAppearance(&view, Appearance::Dark);
    view.callFunction(u"report"_s);

    ASSERT_TRUE(eventually([this] { return pageCalls.size() >= 2; }));
    EXPECT_THAT(pageCalls, ElementsAre(QVariantList{u"light"_s}, QVariantList{u"dark"_s}));
}

TEST_F(RealEngine, SurvivesANewLoadFromInsideItsOwnQuestion)
{
    const QUrl other = serve(u"/other"_s, u"<title>Other</title>"_s);
    // Starts another load while the view is still asking about the redirect. The false returned
    // afterwards belongs to the abandoned load and must not bring up /away; the one result is that
    // of the new page.
    view.handleLink = [&](const WebLink&) {
        view.load({.content = {other}});
        return false;
    };
    EXPECT_EQ(load(server.route(u"/"_s, HttpResponse::redirect(server.urlFor(u"/away"_s)))).outcome, Outcome::Loaded);
    EXPECT_EQ(view.title(), u"Other");
}

TEST_F(RealEngine, APageAsksThroughQtsBoxesWhileTheApplicationRunsAndIsAnsweredAtOnceAfterTeardown)
{
    const auto desktop = std::make_shared<test::FakeDesktop>();
    Desktop::replace(desktop);
    const QUrl url = serve(u"/"_s, uR"(<script>
        const ask = () => host.call("answers", alert("Your session ends"), confirm("Leave the chat?"),
                                    String(prompt("Your name", "Ada")));
        setTimeout(ask, 300);
    </script>)"_s);
    view.show();

    // While the application runs, Qt's box shows, and waits for the person.
    QStringList titles;
    // Plays the person at the screen. The script stands still while a box is open, so a timer
    // looks for one every 50 ms and rejects it, which lets the next question come.
    QTimer person;
    person.callOnTimeout([&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Keeps the part of the title before the first dash, as the rest is not compared.
            titles.append(box->windowTitle().section(u" - "_s, 0, 0));
            box->reject();
        }
    });
    person.start(50);
    load({.content = {url}, .hasBridge = true});
    ASSERT_TRUE(eventually([this] { return !pageCalls.isEmpty(); }));
    EXPECT_THAT(titles, ElementsAre(u"Javascript Alert", u"Javascript Confirm", u"Javascript Prompt"));
    person.stop();

    // Once the host has torn down, the page goes on in its view, and its timer asks again.
    std::optional<Application::UserInterfaceUp> up(std::in_place);
    // Destroying the object is what tears the host down; it was created just for that.
    up.reset();
    // Runs even when an ASSERT below returns early, so the tests that follow do not find the
    // application torn down.
    const auto startAnew = qScopeGuard(&Application::startAnew);
    pageCalls.clear();
    {
        const test::NothingShows nothing(*desktop, "for a page that asks after teardown");
        load({.content = {url}, .hasBridge = true});
        ASSERT_TRUE(eventually([this] { return !pageCalls.isEmpty(); }));
    }
    ASSERT_EQ(pageCalls.size(), 1);
    // Position 0 is the name answers and 1 belongs to the alert. A refused confirm gives false,
    // and a refused prompt gives null, which String() turns into text.
    EXPECT_EQ(pageCalls.first().value(2).toBool(), false);
    EXPECT_EQ(pageCalls.first().value(3).toString(), u"null");
}

TEST_F(RealEngine, ReportsADeadRenderProcess)
{
    load(serve(u"/"_s, u"Text"_s));
    int process = 0;
    // One of the view's child objects has the process id as a property. Objects without it read as
    // 0, so the largest value is the one looked for.
    for (const QObject* child : view.findChildren<QObject*>())
        process = std::max(process, child->property("renderProcessPid").toInt());
    // Has to stop the test here, because kill() with 0 would signal the test's own process group.
    ASSERT_GT(process, 0);
    kill(process, SIGKILL);

    // The first result is the successful load, the second the death of its process.
    ASSERT_TRUE(eventually([this] { return results.size() == 2; }));
    EXPECT_EQ(results.last().outcome, Outcome::Failed);
}

} // namespace
} // namespace ol
