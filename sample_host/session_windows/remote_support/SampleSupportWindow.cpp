/*
 * Supplies a support window with its tabs, its local pages and a chat whose partner gives canned
 * answers. The pages call the host by name through `handlePageCall()`, and the host answers or
 * calls functions in the page. The start button reaches the screen module this way, and the
 * module's state changes travel back to the page. The window owns its page sources, and the main
 * page refers back to it only weakly.
 */
#include "sample_host/session_windows/remote_support/SampleSupportWindow.h"

#include "core_ui/desktop/Timer.h"
#include "foundation/Logging.h"
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/web/SamplePage.h"
#include "session_base/client_window/OLClientWindow.h"
#include "view_models/ui_base/OLWebViewDataSource.h"

#include <array>
#include <utility>

namespace ol::sample {

using namespace std::chrono_literals;

namespace {

// The host fills `%1` with the partner's name, so no other percent sign here may be followed by a
// digit. The `id` of a `main` element has to equal a tab identifier, because `switchTab()` shows
// the one that matches and hides the others. The script reaches `explanation` and `start` through
// their ids alone. On loading it asks for the control state once; later states are pushed to
// `showControl()`.
constexpr auto MainBody = R"html(
<style>
  th { text-align: left; font-weight: normal; padding-bottom: 8px; }
  td { height: 46px; border-top: 1px solid var(--border); }
  dl { display: grid; grid-template-columns: 160px 1fr; gap: 8px; margin: 0; }
  dt { color: var(--secondary); }
  dd { margin: 0; }
</style>
<main id="overview">
  <h1>%1</h1>
  <div class="row">
    <div class="card grow"><span class="secondary">Battery</span><span class="figure">64%</span></div>
    <div class="card grow"><span class="secondary">Memory in use</span><span class="figure">7.1 GB</span></div>
    <div class="card grow"><span class="secondary">Disk space left</span><span class="figure" style="color: var(--warning)">4 GB</span></div>
  </div>
  <div class="card">
    <h2>Request</h2>
    <p>Printing has been slow since Monday, and large documents do not print at all.</p>
  </div>
  <div class="card">
    <h2>About this computer</h2>
    <dl><dt>System<dd>Linux, 64-bit<dt>Network<dd>Office, wireless<dt>Last restart<dd>23 days ago</dl>
  </div>
</main>
<main id="programs" hidden>
  <h1>Running programs</h1>
  <div class="card"><table style="border-collapse: collapse; table-layout: fixed; width: 100%">
    <tr class="secondary"><th>Name<th>Memory<th style="width: 60px">
    <tr><td>Print queue<td>2.4 GB<td><button>Stop</button>
    <tr><td>Web browser<td>1.9 GB<td><button>Stop</button>
    <tr><td>Backup<td>310 MB<td><button>Stop</button>
    <tr><td>Notes<td>48 MB<td><button>Stop</button>
  </table></div>
</main>
<main id="control" hidden style="align-items: center; justify-content: center; text-align: center">
  <h1>Remote control</h1>
  <p id="explanation" class="secondary"></p>
  <button id="start" class="accent" onclick="host.call('start')">Start remote control</button>
</main>
<script>
  function switchTab(identifier) {
    document.querySelectorAll("main").forEach(page => page.hidden = page.id !== identifier);
  }
  function showControl(state) {
    explanation.textContent = state.text;
    start.hidden = !state.canStart;
  }
  document.querySelectorAll("td button").forEach(button => button.onclick = () => button.closest("tr").remove());
  host.call("control").then(showControl);
</script>
)html";

// Submitting only sends the text to the host, which calls `showLine()` in return. If the page also
// added the line itself, it would appear twice. Lines are set as `textContent`, so markup typed
// into the chat is shown as plain text.
constexpr auto ChatBody = R"html(
<style>
  main { height: 100%; padding: 16px; background: var(--surface); }
  #lines { overflow-y: auto; }
  #lines p { align-self: start; max-width: 88%; padding: 6px 10px; border-radius: 10px; background: var(--sidebar); }
  #lines p.own { align-self: end; background: var(--selection); }
</style>
<main>
  <h2>Chat</h2>
  <div id="lines" class="column grow" role="log"></div>
  <form id="form" class="row">
    <input id="text" class="grow" placeholder="Write a message" aria-label="Message" autocomplete="off">
    <button>Send</button>
  </form>
</main>
<script>
  function showLine(line, isOwn) {
    lines.append(Object.assign(document.createElement("p"), { className: isOwn ? "own" : "", textContent: line }));
    lines.scrollTop = lines.scrollHeight;
  }
  form.onsubmit = event => {
    event.preventDefault();
    host.call("send", text.value);
    form.reset();
  };
  showLine("Hello! My printer is very slow. Can you have a look?");
  showLine("Of course. One moment, please.", true);
</script>
)html";

// The keys are those that `showControl()` reads in the page. Only the idle state offers the
// button: `InOwnWindow`, for example, gives its own text with `canStart` false. `Starting` and
// `InTab` share the last text.
QVariantMap describe(SampleScreenModule::State state)
{
    using enum SampleScreenModule::State;
    const QString text = state == Idle ? u"See your partner's screen, and work with their mouse and keyboard."_outside
                         : state == InOwnWindow ? u"The screen is open in a window of its own."_outside
                                                : u"Connecting…"_s;
    return {{u"text"_s, text}, {u"canStart"_s, state == Idle}};
}

// Holds the window weakly, because the window owns this object and a shared pointer back would
// keep both alive for good.
class MainPage : public OLWebViewDataSource {
public:
    MainPage(std::weak_ptr<SampleSupportWindow> window, const QString& partnerName)
        : m_window(std::move(window))
    {
        // The name becomes part of the markup, so it is escaped first: "A & B" goes in as "A &amp;
        // B".
        const QString body = QString::fromUtf8(MainBody).arg(partnerName.toHtmlEscaped());
        content.set(WebContent{.html = samplePage(u"Remote support"_s, body)});
    }

    QVariant handlePageCall(const QString& name, const QVariantList&) override
    {
        // Once the window is gone, calls from the page get an empty answer.
        const auto window = m_window.lock();
        if (window && name == u"control")
            return describe(window->screenModule->state());
        // Goes through the window's callback and not straight to the module, so whoever replaces
        // `startRemoteControl` also changes what the button does. The new state is not returned
        // here but arrives through the observer.
        if (window && name == u"start")
            window->startRemoteControl();
        return {};
    }

    void windowWillClose() override
    {
        // Closing the window counts as the user leaving, which is how the session learns of it.
        if (const auto window = m_window.lock()) {
            const auto leave = window->session->leaveSessionViewModelFactory().newLeaveSessionViewModel();
            leave->leaveSessionWithType(OLLeaveSessionType::ByUser);
        }
    }

private:
    const std::weak_ptr<SampleSupportWindow> m_window;
};

// It is an `Object` so that the delayed answers can be tied to its lifetime.
class ChatPage : public Object, public OLWebViewDataSource {
public:
    ChatPage() { content.set(WebContent{.html = samplePage(u"Chat"_s, QString::fromUtf8(ChatBody))}); }

    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override
    {
        static constexpr std::array answers{u"All right, go ahead.", u"It started after the last update, I think.",
                                            u"That is much better, thank you!"};
        // A call without arguments yields an empty string here and is dropped, as is a line of
        // blanks. Otherwise the trimmed text is shown, so " hi " appears as "hi".
        if (const QString line = arguments.value(0).toString().trimmed(); name == u"send" && !line.isEmpty()) {
            callPageFunction(u"showLine"_s, {line, true});
            // Each accepted line starts its own delay, so two quick lines get two answers. The
            // index is taken when the delay ends and wraps around: with three answers, the fourth
            // line finds a count of 3, and 3 % 3 gives the first answer again.
            dispatchAfter(this, 1500ms, [this] {
                callPageFunction(u"showLine"_s, {QString::fromUtf16(answers[m_answersGiven++ % answers.size()])});
            });
        }
        return {};
    }

private:
    std::size_t m_answersGiven = 0;
};

} // namespace

// The members are initialized in the order of their declaration, with `session` first. The other
// two have to read `session`, because `connection` is empty after the move.
SampleSupportWindow::SampleSupportWindow(std::shared_ptr<SampleSession> connection)
    : session(std::move(connection))
    , screenModule(make<SampleScreenModule>(session))
    , fileTransferModule(make<SampleFiletransferModule>(FileTransferPartner{.name = session->partnerName}))
{
    // These two names tie the window to the script in `MainBody`: the first is the `id` of a page,
    // the second a function there.
    tabIdentifierRemoteControl = u"control"_s;
    javaScriptMethodSwitchTab = u"switchTab"_s;
    tabInfos = {
        {.title = u"Overview"_s, .identifier = u"overview"_s},
        {.title = u"Programs"_s, .identifier = u"programs"_s},
        {.title = u"Remote control"_s,
         .identifier = tabIdentifierRemoteControl,
         .isNative = true,
         .tabType = OLRSTabType::RemoteControl},
    };
    // The base class gets the same objects under its own names, so changes made through either are
    // seen by both.
    screenModuleViewModel = screenModule;
    ftModuleViewModel = fileTransferModule;
    chatWebViewDataSource = make<ChatPage>();
    localVoipViewModel = session->localVoipViewModelFactory().newLocalVoIPViewModel();
    // Bound weakly to the module, so a later call does not reach a module that is gone.
    startRemoteControl = weakCallback(screenModule.get(), &SampleScreenModule::triggerRemoteControlSession);
}

void SampleSupportWindow::didConstruct()
{
    // Created here and not in the constructor, since `weakFrom()` needs an object that a shared
    // pointer already owns.
    mainWebViewDataSource = std::make_shared<MainPage>(weakFrom(this), session->partnerName);
    // Reports changes only; the page fetches the state it begins with by calling "control".
    observeChanges(this, screenModule->state, [this](SampleScreenModule::State state) {
        mainWebViewDataSource->callPageFunction(u"showControl"_s, {describe(state)});
    });
}

void SampleSupportWindow::reportVoipPreferenceClicked()
{
    qCInfo(lcUi) << "Voice preferences opened from a support session";
}

// Takes four of the five services from the remote control sample, so both kinds of window share
// that set-up. Only the client window factory is made here.
RemoteSupportServices remoteSupportServices()
{
    const auto remoteControl = remoteControlServices();
    return {.messageBoxFactory = remoteControl.messageBoxFactory,
            .clientWindowFactory = std::make_shared<OLClientWindowFactoryImpl>(),
            .accountPictureLoaderFactory = remoteControl.accountPictureLoaderFactory,
            .feedbackWindowControllerFactory = remoteControl.feedbackWindowControllerFactory,
            .touchBarViewModelFactory = remoteControl.touchBarFactory};
}

} // namespace ol::sample
