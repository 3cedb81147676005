/*
 * Builds a sample dashboard whose bar, navigation and preview, like two of its pages, are HTML
 * texts held in this code. A script's host.call() arrives in Page::handlePageCall(), and pageOf()
 * passes it on to the view model that owns the page. The view model's callbacks then resize a
 * panel, select a page, go back or close the session. dashboardViewModelComposition() joins the
 * parts through factories around one shared dashboard view model, whose flag chooses between the
 * preview and the pages.
 */
#include "sample_host/session_windows/remote_control/SampleDashboard.h"

#include "foundation/MainQueue.h"
#include "foundation/Strings.h"
#include "sample_host/ui_base/web/SampleNotesPage.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {
namespace {

// newNavigationBar() puts the computer's name in place of %1; the other percent sign stays, as no
// digit follows it. On loading, the script reports 48 as the height for the panel.
constexpr auto BarBody = R"html(
<div class="row" style="height: 100%; padding: 0 12px; gap: 12px; background: var(--surface); border-bottom: 1px solid var(--border)">
  <button onclick="host.call('back')">Back to the screen</button>
  <h2>Dashboard</h2><span class="secondary">%1</span>
</div>
<script>host.call("height", 48)</script>
)html";

// Each data-page value needs a branch in Navigation::pageViewModelForIdentifier(). The click at
// the end must come after the handlers are set: it selects the overview and marks its button.
// Assigning a boolean to ariaCurrent writes the text true or false, which the style rule for the
// current page relies on.
constexpr auto NavigationBody = R"html(
<style>
  nav { height: 100%; padding: 12px; gap: 4px; background: var(--sidebar); }
  nav [data-page] { text-align: left; background: none; border-color: transparent; }
  nav [aria-current=true] { background: var(--selection); font-weight: 600; }
</style>
<nav class="column">
  <button data-page="overview">Overview</button>
  <button data-page="processes">Processes</button>
  <button data-page="notes">Notes</button>
  <span class="grow"></span>
  <button style="color: var(--bad)" onclick="host.call('close')">Close the session</button>
</nav>
<script>
  const buttons = document.querySelectorAll("[data-page]");
  buttons.forEach(button => button.onclick = () => {
    buttons.forEach(other => other.ariaCurrent = other === button);
    host.call("select", button.dataset.page);
  });
  host.call("width", 190);
  buttons[0].click();
</script>
)html";

// The figures are fixed but have to agree with each other: 11 GB left on a disk that is 95% full
// means about 220 GB in all, which has room for 38 GB of downloads.
constexpr auto OverviewBody = R"html(
<main>
  <h1>Overview</h1>
  <div class="row">
    <div class="card grow"><span class="secondary">Processor</span><span class="figure">23%</span></div>
    <div class="card grow"><span class="secondary">Memory in use</span><span class="figure">9.4 GB</span></div>
    <div class="card grow"><span class="secondary">Disk space left</span><span class="figure" style="color: var(--warning)">11 GB</span></div>
  </div>
  <div class="card">
    <h2>Worth a look</h2>
    <p>The disk is 95% full. Downloads take up 38 GB.</p>
    <p>The computer was last restarted 41 days ago.</p>
  </div>
</main>
)html";

// The rows and cells go without end tags, which HTML allows: the next cell or row closes the one
// before.
constexpr auto ProcessesBody = R"html(
<style>th { text-align: left; font-weight: normal; } td { padding: 8px 0; border-top: 1px solid var(--border); }</style>
<main>
  <h1>Processes</h1>
  <div class="card"><table style="border-collapse: collapse">
    <tr class="secondary"><th>Name<th>Processor<th>Memory
    <tr><td>Backup<td>14%<td>310 MB
    <tr><td>Web browser<td>6%<td>2.8 GB
    <tr><td>Activity<td>2%<td>64 MB
    <tr><td>Notes<td>0%<td>48 MB
  </table></div>
</main>
)html";

// The names back and open must match the ones that newPreview() handles.
constexpr auto PreviewBody = R"html(
<main style="align-items: center; justify-content: center; text-align: center">
  <h1>See what is wrong at a glance</h1>
  <p class="secondary">The dashboard shows the remote computer's load, disk space and processes.</p>
  <div class="row">
    <button onclick="host.call('back')">Not now</button>
    <button class="accent" onclick="host.call('open')">Open the dashboard</button>
  </div>
</main>
)html";

/// A page that passes each of its calls on, with the first argument.
class Page : public OLWebViewDataSource {
public:
    using Handler = Callback<void(const QString& name, const QVariant& argument)>;

    // The overview and the processes page are made without a handler, because their texts make no
    // calls.
    explicit Page(const QString& body, Handler handler = {})
        : m_handler(std::move(handler))
    {
        content.set(WebContent{.html = samplePage(u"Dashboard"_s, body)});
    }

    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override
    {
        // Calls such as back and close come without arguments; value(0) then gives an invalid
        // QVariant instead of reading past the end.
        m_handler(name, arguments.value(0));
        return {};
    }

private:
    const Handler m_handler;
};

/// A page for `viewModel` to own, whose calls reach it for as long as it lives.
template <typename ViewModel, typename Handler>
std::shared_ptr<Page> pageOf(const std::shared_ptr<ViewModel>& viewModel, const QString& body, Handler handler)
{
    // The view model owns the page, so the page may hold it only weakly; otherwise neither would
    // ever be freed. A call that comes after the view model is gone is dropped, and the lock keeps
    // it alive while the handler runs.
    return std::make_shared<Page>(
        body, [weak = std::weak_ptr(viewModel), handler](const QString& name, const QVariant& argument) {
            if (const auto held = weak.lock())
                handler(*held, name, argument);
        });
}

class Navigation : public OLDashboardNavigationViewModel {
public:
    std::shared_ptr<OLDashboardPageViewModel> pageViewModelForIdentifier(const QString& identifier) override
    {
        auto page = std::make_shared<OLDashboardPageViewModel>();
        page->identifier = identifier;
        if (identifier == u"overview")
            page->webViewDataSource = std::make_shared<Page>(QString::fromUtf8(OverviewBody));
        else if (identifier == u"processes")
            page->webViewDataSource = std::make_shared<Page>(QString::fromUtf8(ProcessesBody));
        else if (identifier == u"notes")
            page->webViewDataSource = std::make_shared<SampleNotesPage>();
        // An identifier without a branch above has no data source, and gives null instead of an
        // empty page.
        return page->webViewDataSource ? page : nullptr;
    }
};

std::shared_ptr<OLDashboardNavigationBarViewModel> newNavigationBar(const QString& computerName)
{
    auto viewModel = std::make_shared<OLDashboardNavigationBarViewModel>();
    // Escaped because the name becomes part of the HTML: an ampersand or angle bracket in it would
    // otherwise be read as markup.
    const QString body = QString::fromUtf8(BarBody).arg(computerName.toHtmlEscaped());
    viewModel->navigationBarDataSource =
        pageOf(viewModel, body, [](auto& bar, const QString& name, const QVariant& argument) {
            if (name == u"height")
                bar.panelHeightCallback(argument.toDouble());
            else if (name == u"back")
                bar.backCallback();
        });
    return viewModel;
}

std::shared_ptr<OLDashboardNavigationViewModel> newNavigation()
{
    auto viewModel = std::make_shared<Navigation>();
    viewModel->navigationDataSource = pageOf(
        viewModel, QString::fromUtf8(NavigationBody),
        [](auto& navigation, const QString& name, const QVariant& argument) {
            if (name == u"width")
                navigation.panelWidthCallback(argument.toDouble());
            else if (name == u"select")
                navigation.selectPageCallback(argument.isNull() ? std::nullopt : std::optional(argument.toString()));
            else if (name == u"close")
                navigation.closeCallback();
        });
    return viewModel;
}

std::shared_ptr<OLDashboardPreviewViewModel> newPreview(const std::shared_ptr<OLDashboardViewModel>& dashboard)
{
    auto viewModel = std::make_shared<OLDashboardPreviewViewModel>();
    viewModel->webViewDataSource = pageOf(
        viewModel, QString::fromUtf8(PreviewBody), [dashboard](auto& preview, const QString& name, const QVariant&) {
            // Opening the dashboard clears the flag on a later turn, so the preview and its page
            // are not taken down while the page's own call is still running.
            if (name == u"back")
                preview.backCallback();
            else if (name == u"open")
                dispatchAsync([dashboard] { dashboard->shouldDisplayDashboardPreview.set(false); });
        });
    return viewModel;
}

} // namespace

OLDashboardViewModelComposition dashboardViewModelComposition(const QString& computerName)
{
    // The composition and the preview factory share this one object, so clearing the flag in the
    // preview reaches whoever observes the dashboard. The factories capture by value because they
    // run after this function has returned.
    const auto dashboard = std::make_shared<OLDashboardViewModel>();
    dashboard->dashboardAvailable.set(true);
    dashboard->dashboardEnabled.set(true);
    return {.viewModel = dashboard,
            .navigationViewModelFactory = {[computerName] { return newNavigationBar(computerName); }, &newNavigation},
            .previewViewModelFactory = {[dashboard] { return newPreview(dashboard); }}};
}

} // namespace ol::sample
