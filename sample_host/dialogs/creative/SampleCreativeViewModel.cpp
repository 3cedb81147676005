/*
 * Serves an announcement page from a loopback server and handles the links behind its buttons. The
 * constructor registers the page under a route and publishes the resulting address in creativeURL.
 * The buttons navigate to paths below /action/, which performHTMLActionWithUrl() acts on.
 */
#include "sample_host/dialogs/creative/SampleCreativeViewModel.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Addresses.h"
#include "foundation/Strings.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {

namespace {

constexpr auto Body = R"html(
<style>
  main { align-items: center; justify-content: center; text-align: center; }
  p { max-width: 340px; }
  nav { margin-top: 12px; }
  nav button { cursor: pointer; }
</style>
<main>
  <svg width="96" height="72" viewBox="0 0 96 72" fill="none" stroke="var(--accent)" stroke-width="4" stroke-linecap="round" aria-hidden="true">
    <rect x="4" y="4" width="88" height="52" rx="8" fill="var(--selection)"/><path d="M34 68h28M48 56v12M35 30l9 9 17-18"/>
  </svg>
  <h1>Help more people at once</h1>
  <p class="secondary">With a team plan, your colleagues share one queue of requests and one list of computers.</p>
  <nav class="row">
    <button onclick="location = '/action/close'">Not now</button>
    <button class="accent" onclick="location = '/action/plans'">See the plans</button>
  </nav>
</main>
)html";

} // namespace

SampleCreativeViewModel::SampleCreativeViewModel(bool inMainWindow)
{
    creativeURL.set(
        server.route(u"/news"_s, HttpResponse::page(samplePage(u"News from Orvalink"_s, QString::fromUtf8(Body)))));
    displayInMainWindow.set(inMainWindow);
    shouldBlockRemoteInput.set(true);
    urlTimeoutInterval.set(std::chrono::seconds(20));
}

bool SampleCreativeViewModel::performHTMLActionWithUrl(const QUrl& url)
{
    // Other addresses, such as the page's own /news, are left alone.
    if (!url.path().startsWith(u"/action/"))
        return false;

    // fileName() is the part after the last slash: /action/plans gives "plans" and opens the web
    // site first, while /action/close goes straight on to closing.
    if (url.fileName() == u"plans")
        Desktop::current().openURL(Addresses::current().onWebsite(u"plans"_s));
    // The delegate is weak, so a click that comes after the window is gone still counts as handled
    // but closes nothing.
    if (const auto window = delegate.lock())
        window->closeCreative();
    return true;
}

} // namespace ol::sample
