#include "ui_base/web/WebView.h"
#include "core_ui/controls/OLEmptyStateView.h"
#include "foundation/CommonTexts.h"
#include "tests/support/StandInWebView.h"
#include "tests/support/UiTest.h"
#include "ui_base/web/OLWebViewWindowController.h"
#include "ui_base/web/WebEngineLoader.h"
#include "ui_base/web/WebTexts.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

namespace ol::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Call = StandInWebView::Call;
using Outcome = WebLoadResult::Outcome;

const QUrl address(u"https://example.com"_s);

class WebViewTest : public UiTest {
protected:
    WebViewTest()
    {
        view.didEndLoading = [this](const WebLoadResult& result) { outcomes.append(result.outcome); };
    }

    // Looked up at each call because the view drops and replaces its pages; it is null while the
    // view has none.
    StandInWebView* page() const { return StandInWebView::in(&view); }
    QString failureText() const { return view.findChild<OLEmptyStateView*>()->text(); }

    QList<Outcome> outcomes;
    WebView view;
};

TEST_F(WebViewTest, OffersEachLinkAndFollowsOnlyUnhandledWebAddresses)
{
    struct Case {
        const char* url;
        bool isOffered;
        bool isFollowed;
    };
    // The loaded address and a jump within it are followed without being offered. Other web
    // addresses are offered and then followed unless the handler takes them, while a file or a
    // foreign scheme is offered but not followed even when nobody takes it.
    const Case cases[] = {
        {"https://example.com/", false, true},   {"https://example.com/#terms", false, true},
        {"http://example.org/next", true, true}, {"https://example.com/handled", true, false},
        {"file:///etc/passwd", true, false},     {"orvalink://connect", true, false},
    };
    view.load({.content = {address}});
    for (const Case& link : cases) {
        bool wasOffered = false;
        view.handleLink = [&](const WebLink& offered) {
            wasOffered = true;
            return offered.url.path() == u"/handled";
        };
        EXPECT_EQ(page()->clickLink(QUrl(link.url)), link.isFollowed) << link.url;
        EXPECT_EQ(wasOffered, link.isOffered) << link.url;
    }
}

TEST_F(WebViewTest, NoOtherPageCanReachTheBridge)
{
    view.load({.content = {address}, .hasBridge = true});
    // While the page is still loading, a redirect may move within the same secure host, but not
    // down to plain http. Once the load has finished, even another path on that host is refused.
    EXPECT_TRUE(page()->redirect(QUrl("https://example.com/chat/")));
    EXPECT_FALSE(page()->redirect(QUrl("http://example.com/")));
    page()->finishLoading();
    EXPECT_FALSE(page()->redirect(QUrl("https://example.com/other")));
    EXPECT_FALSE(page()->clickLink(QUrl("https://example.com/other")));

    // Here the address only accompanies given HTML, so a click on that very address would replace
    // the text and is refused too.
    view.load({.content = {address, u"<p>Text"_s}, .hasBridge = true});
    EXPECT_FALSE(page()->clickLink(address));
}

TEST_F(WebViewTest, TimesOutOnceAndCanBeTriedAgain)
{
    view.show();
    view.load({.content = {address}, .timeout = 30s});
    // Kept from before the time-out, so that the same page can fail afterwards. That late failure
    // must not add a second outcome.
    StandInWebView* silentPage = page();
    desktop->advance(30s);
    silentPage->failLoading(Outcome::Failed);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::TimedOut));
    EXPECT_EQ(failureText(), QString(L10nGlobal::IDS_WEB_PAGE_TIMED_OUT));

    settle();
    click(&view, L10nGlobal::IDS_RETRY);
    ASSERT_NE(page(), nullptr);
    page()->finishLoading();
    // Twice the time allowed: a timer left running after the successful load would show up as a
    // third outcome.
    desktop->advance(1min);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::TimedOut, Outcome::Loaded));
}

TEST_F(WebViewTest, TellsAFailureInTheEnginesWordsButATimeOutOrAnInsecureServerInItsOwn)
{
    // Outcome, the engine's words, and the text expected both on screen and in the report. The
    // engine's words are used only for a plain failure that has some.
    const std::tuple<Outcome, QString, QString> cases[] = {
        {Outcome::Failed, u"Name not resolved"_s, u"Name not resolved"_s},
        {Outcome::Failed, {}, L10nGlobal::IDS_WEB_PAGE_UNREACHABLE},
        {Outcome::TimedOut, u"Connection timed out"_s, L10nGlobal::IDS_WEB_PAGE_TIMED_OUT},
        {Outcome::CertificateError, u"Cert authority invalid"_s, L10nGlobal::IDS_WEB_PAGE_INSECURE},
    };
    for (const auto& [outcome, engineDescription, shown] : cases) {
        QString reported;
        // Takes the place of the fixture's handler, so this test looks at descriptions and leaves
        // outcomes empty.
        view.didEndLoading = [&](const WebLoadResult& result) { reported = result.description; };
        view.load({.content = {address}});
        settle();
        page()->failLoading(outcome, -1, engineDescription);
        EXPECT_EQ(failureText(), shown);
        EXPECT_EQ(reported, shown);
    }
}

TEST_F(WebViewTest, KeepsAnErrorPageOnScreenButReplacesADeadOne)
{
    view.load({.content = {address}});
    // An HTTP error still brings a page from the server, so the outcome is reported and the page
    // stays.
    page()->finishLoading(404);
    ASSERT_NE(page(), nullptr);

    // The load has already reported HttpError, but a page that dies afterwards is a new event, so
    // one load gives two reports here.
    page()->killProcess();
    EXPECT_EQ(failureText(), QString(L10nGlobal::IDS_WEB_PAGE_STOPPED));
    EXPECT_THAT(outcomes, ElementsAre(Outcome::HttpError, Outcome::Failed));
}

TEST_F(WebViewTest, SaysSoWhenThereIsNoEngine)
{
    replaceWebEngine(nullptr);
    view.load({.content = {address}});
    // The failure comes through the event loop and not from inside load(), so a caller's handler
    // does not run before load() has returned.
    EXPECT_TRUE(outcomes.isEmpty());

    settle();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Failed));
    EXPECT_EQ(failureText(), QString(L10nGlobal::IDS_WEB_ENGINE_MISSING));
}

struct DataSource : OLWebViewDataSource {
    DataSource() { content.set(WebContent{address}); }

    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override
    {
        // A page calling a with b gets ab back, which shows that both the name and the arguments
        // arrive and that the answer returns.
        return name + arguments.value(0).toString();
    }
    bool handleLink(const QUrl& url) override { return url.path() == u"/handled"; }
    void windowWillClose() override { ++closings; }

    int closings = 0;
};

class WebWindowTest : public UiTest {
protected:
    StandInWebView* page() const { return StandInWebView::in(controller->window()); }

    std::shared_ptr<DataSource> source = make<DataSource>();
    std::shared_ptr<OLWebViewWindowController> controller = make<OLWebViewWindowController>(source);
};

TEST_F(WebWindowTest, StartsTheEngineWhenShownAndJoinsTheBridge)
{
    // Creating the window must not start the engine, though the controller already counts as
    // loading. A page function called at this stage is dropped: it is missing from the calls
    // checked below.
    controller->window();
    source->callPageFunction(u"tooEarly"_s, {});
    EXPECT_EQ(webEngine->pagesMade, 0);
    EXPECT_TRUE(controller->webViewController()->isLoading());

    controller->showWindow();
    // Called while the page is loading, so it is held back and delivered once the load has
    // finished.
    source->callPageFunction(u"select"_s, {1});
    EXPECT_TRUE(page()->calls.isEmpty());
    page()->finishLoading(200, u"Notes"_s);
    EXPECT_THAT(page()->calls, ElementsAre(Call{u"select"_s, {1}}));
    EXPECT_EQ(page()->callHost(u"a"_s, {u"b"_s}), u"ab"_s);
    EXPECT_EQ(controller->window()->windowTitle(), u"Notes");

    controller->close();
    EXPECT_EQ(source->closings, 1);
}

TEST_F(WebWindowTest, OpensOnlyClickedWebAndMailLinksOutside)
{
    controller->showWindow();
    // None of the four is followed in the view. The web and mail links open outside, the data
    // source takes the one ending in /handled, and the file is opened nowhere.
    for (const char* link :
         {"https://example.org/", "mailto:a@example.org", "https://example.org/handled", "file:///bin/sh"})
        EXPECT_FALSE(page()->clickLink(QUrl(link)));
    // A redirect is not a click, so it must not open anything outside either.
    page()->redirect(QUrl("https://example.org/redirected"));

    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl("https://example.org/"), QUrl("mailto:a@example.org")));
}

TEST_F(WebWindowTest, FollowsItsDataSourceAndForgetsAFormerOne)
{
    controller->showWindow();
    source->content.set(WebContent{.html = u"<p>New"_s});
    EXPECT_EQ(page()->request.content.html, u"<p>New"_s);

    StandInWebView* formerPage = page();
    const auto next = make<DataSource>();
    controller->webViewController()->setWebViewDataSource(next);
    // An invalid QVariant means that nobody answered: the page of the former data source no longer
    // reaches a host.
    EXPECT_FALSE(formerPage->callHost(u"a"_s).isValid());
    page()->finishLoading();
    // Empty content in the former source would take the page away if the controller still listened
    // to it; the page must stay and receive no stale call.
    source->content.set(std::nullopt);
    source->callPageFunction(u"stale"_s, {});
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->calls.isEmpty());

    controller->webViewController()->setWebViewDataSource(nullptr);
    EXPECT_EQ(page(), nullptr);
}

} // namespace
} // namespace ol::test
