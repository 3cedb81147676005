/*
 * Runs a small identity provider on a loopback server. start() registers the routes, publishes the
 * login address and enters SingleSignOn. The page's two choices and cancelSSO() all lead to
 * finish(), which resets the address, reports the result and leaves that state.
 */
#include "sample_host/dialogs/sign_in/SampleSSOBrowserViewModel.h"

#include "foundation/MainQueue.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/web/LoopbackServer.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {

namespace {

// The name is escaped because it is placed in HTML, where a character such as < would otherwise be
// read as markup. The form's button requests /accept and the link /refuse, so both must match the
// routes in start().
QString providerPage(const QString& accountName)
{
    return samplePage(u"Fernwood Labs"_outside, uR"(
<main style="max-width: 380px; margin: 0 auto; padding-top: 120px">
  <div class="card column">
    <h1>Fernwood Labs</h1>
    <p class="secondary">Orvalink would like to sign you in with your work account.</p>
    <h2>%1</h2>
    <form class="row" action="/accept">
      <a href="/refuse">This is not me</a><span class="grow"></span><button class="accent">Continue</button>
    </form>
  </div>
</main>)"_s.arg(accountName.toHtmlEscaped()));
}

} // namespace

// Defined here rather than in the header, which only declares LoopbackServer: destroying the
// unique_ptr needs the complete type.
SampleSSOBrowserViewModel::SampleSSOBrowserViewModel() = default;
SampleSSOBrowserViewModel::~SampleSSOBrowserViewModel() = default;

void SampleSSOBrowserViewModel::start(const QString& accountName, Callback<void(bool)> completion)
{
    // One server serves all attempts; later calls set its routes again for the new account.
    if (!m_server)
        m_server = std::make_unique<LoopbackServer>();

    const auto finishing = [this](bool signedIn) {
        return [this, signedIn](const HttpRequest&) {
            // Finishing is deferred so that the handler can return its page first.
            dispatchAsync(this, [this, signedIn] { finish(signedIn); });
            return HttpResponse::page(samplePage({}, u"<main><p>One moment…</p></main>"_s));
        };
    };
    m_server->route(u"/accept"_s, finishing(true));
    m_server->route(u"/refuse"_s, finishing(false));

    // Stored before the address is published, so it is in place by the time the page can be
    // answered.
    m_completion = std::move(completion);
    ssoLoginUrl.set(m_server->route(u"/login"_s, HttpResponse::page(providerPage(accountName))));
    loginWindowState.set(BuddyWindowState::SingleSignOn);
}

void SampleSSOBrowserViewModel::cancelSSO()
{
    dispatchAsync(this, [this] { finish(false); });
}

void SampleSSOBrowserViewModel::finish(bool signedIn)
{
    const auto completion = m_completion.take();
    // After a first result the state is no longer SingleSignOn, so a second one, such as
    // cancelling after /accept, ends here without a report.
    if (loginWindowState.get() != BuddyWindowState::SingleSignOn)
        return;

    // The address and state are settled before the completion runs, so it sees the attempt as
    // over.
    ssoLoginUrl.set(std::nullopt);
    loginWindowState.set(signedIn ? BuddyWindowState::LoggedIn : BuddyWindowState::Login);
    completion(signedIn);
    if (!signedIn)
        loginAbortedCallback();
}

} // namespace ol::sample
