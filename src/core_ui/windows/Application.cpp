/*
 * Keeps the process-wide record of windows, their key order and the modal runs in progress, and
 * answers the application-level calls from it. Windows enter and leave through `addWindow` and
 * `removeWindow`. A modal call goes through `runUntilClosed`, which lists a `Run` from its own
 * stack and spins a nested event loop until the window closes. A separate count of what the host
 * has brought up decides whether such loops and `activate` still do anything.
 */
#include "core_ui/windows/Application.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/OLWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace ol {
namespace {

/// One call that waits for a window to close.
struct Run {
    // Becomes null if the window is deleted during the run.
    QPointer<OLWindow> window;
    // Empty until the window closes. A run with a result may stay listed for a while, waiting for
    // inner loops to return.
    std::optional<DialogResult> result;
};

struct State {
    QList<OLWindow*> windows;
    /// The windows that have been key, the latest first.
    QList<OLWindow*> keyOrder;
    /// The innermost first.
    QList<Run*> runs;
    // Raised before use and not lowered on removal, so the first window gets 1 and numbers are not
    // reused.
    int lastWindowNumber = 0;
    Callback<void()> terminateHandler;
    /// Counts the programs started anew.
    int program = 0;
    int userInterfacesUp = 0;
    // Kept apart from the count, which is also 0 before the host has brought anything up, when the
    // interface does run.
    bool userInterfaceTornDown = false;
};

State& state()
{
    static State instance;
    return instance;
}

OLWindow* firstOf(const QList<OLWindow*>& windows, const auto& matches)
{
    const auto found = std::ranges::find_if(windows, matches);
    return found != windows.end() ? *found : nullptr;
}

} // namespace

// Being a child of `qApp`, it needs an existing application object and is deleted with it.
Application::Application()
    : QObject(qApp)
{
    const auto watch = [this](const QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &Application::didChangeScreenParameters);
    };
    std::ranges::for_each(QGuiApplication::screens(), watch);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
    connect(qApp, &QGuiApplication::screenAdded, this, &Application::didChangeScreenParameters);
    connect(qApp, &QGuiApplication::screenRemoved, this, &Application::didChangeScreenParameters);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState applicationState) {
        if (applicationState == Qt::ApplicationActive)
            Q_EMIT didBecomeActive();
    });
}

Application* Application::shared()
{
    static QPointer<Application> instance;
    // The pointer clears itself when the application object goes, so a later one in the same
    // process gets a fresh instance.
    if (!instance)
        instance = new Application;
    return instance;
}

int Application::addWindow(OLWindow* window)
{
    state().windows.append(window);
    connect(window, &OLWindow::didBecomeKey, shared(), [window] {
        // Taking the window out first keeps it in the list once: with A before B, B becoming key
        // gives B, A.
        state().keyOrder.removeOne(window);
        state().keyOrder.prepend(window);
        Q_EMIT shared()->windowDidBecomeKey(window);
    });
    connect(window, &OLWindow::didResignKey, shared(), [window] { Q_EMIT shared()->windowDidResignKey(window); });
    return ++state().lastWindowNumber;
}

void Application::removeWindow(OLWindow* window)
{
    state().windows.removeOne(window);
    // `mainWindow` dereferences the entries of both lists, so a window must leave both.
    state().keyOrder.removeOne(window);
}

QList<OLWindow*> Application::windows()
{
    return state().windows;
}

OLWindow* Application::windowWithNumber(int windowNumber)
{
    return firstOf(state().windows, [=](const OLWindow* window) { return window->windowNumber() == windowNumber; });
}

bool Application::hasVisibleWindows()
{
    return std::ranges::any_of(state().windows, &OLWindow::isOnScreen);
}

OLWindow* Application::keyWindow()
{
    return qobject_cast<OLWindow*>(QApplication::activeWindow());
}

OLWindow* Application::mainWindow()
{
    // Windows that were never key come after those that were, oldest first. The repeats do not
    // matter, as the first match wins.
    return firstOf(state().keyOrder + state().windows,
                   [](const OLWindow* window) { return window->isOnScreen() && window->windowType() == Qt::Window; });
}

bool Application::isActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void Application::activate()
{
    // Raising a window would bring it back from the dock.
    if (!runsUserInterface())
        return;
    OLWindow* window = modalWindow();
    // A modal window comes forward even when the application is active; the main window only when
    // it is not.
    if (!window)
        window = isActive() ? nullptr : mainWindow();
    // Ends at the innermost sheet, which is the one to bring forward.
    while (window && window->attachedSheet())
        window = window->attachedSheet();
    if (window)
        window->makeKeyAndOrderFront();
}

void Application::requestUserAttention()
{
    Desktop::current().requestUserAttention();
}

DialogResult Application::runModalForWindow(OLWindow* window)
{
    if (!window)
        return DialogResult::Cancel;

    return runUntilClosed(window, [window] {
        if (!window->isSheet())
            window->beginModality(nullptr);
        window->makeKeyAndOrderFront();
    });
}

DialogResult Application::runUntilClosed(OLWindow* window, const Callback<void()>& begin)
{
    // Held only to keep the controller alive until the call returns.
    const auto controller = window->windowController();
    Run run{window, std::nullopt};
    QEventLoop loop;
    // Connected before `begin`, so that a window that closes while it is being shown still leaves
    // its result.
    connect(
        window, &OLWindow::didClose, &loop,
        [&](DialogResult result) {
            run.result = result;
            loop.quit();
        },
        Qt::SingleShotConnection);

    state().runs.prepend(&run);
    // If the window has closed by the time this returns, the loop must not start: a `quit` before
    // `exec` has no effect, and the wait would not end.
    begin();
    // Once the user interface is torn down, nobody is there to answer.
    if (!run.result && runsUserInterface())
        loop.exec(QEventLoop::DialogExec);
    // The loop also returns when the application is told to exit.
    if (!run.result && run.window)
        run.window->close();
    // `run` lives on this stack frame, so its pointer must leave the list before the return.
    state().runs.removeOne(&run);
    return run.result.value_or(DialogResult::Cancel);
}

OLWindow* Application::modalWindow()
{
    // If an outer window closes before the inner one, its run is still listed but has a result, so
    // it is passed over.
    for (const Run* run : std::as_const(state().runs)) {
        if (!run->result)
            return run->window;
    }
    return nullptr;
}

void Application::abortModal()
{
    if (OLWindow* window = modalWindow())
        window->close();
}

void Application::endAllModalRuns()
{
    // Walks a copy, since closing a window may start and end further runs. The copied pointers
    // stay valid, because the calls that own them are further up the stack and cannot return
    // before this one.
    for (const Run* run : QList(state().runs)) {
        if (!run->result && run->window)
            run->window->close();
    }
}

void Application::closeAllWindows()
{
    endAllModalRuns();
    // Closing one window may delete others or change the list, hence a copy with guarded pointers.
    const QList<QPointer<OLWindow>> newestFirst(state().windows.crbegin(), state().windows.crend());
    for (const auto& window : newestFirst) {
        if (window)
            window->close();
    }
}

void Application::terminate()
{
    // The handler replaces the whole default, the ending of modal runs included.
    if (state().terminateHandler) {
        state().terminateHandler();
        return;
    }
    endAllModalRuns();
    // Unlike `quit`, this cannot be held up by a window that refuses to close.
    QCoreApplication::exit();
}

void Application::setTerminateHandler(Callback<void()> handler)
{
    state().terminateHandler = std::move(handler);
}

bool Application::runsUserInterface()
{
    return !state().userInterfaceTornDown;
}

void Application::startAnew()
{
    // Guards from before now carry an old number, so their destruction does not lower the new
    // count.
    ++state().program;
    state().userInterfacesUp = 0;
    state().userInterfaceTornDown = false;
}

Application::UserInterfaceUp::UserInterfaceUp()
    : m_program(state().program)
{
    ++state().userInterfacesUp;
    state().userInterfaceTornDown = false;
}

// The number is compared first, so a guard from an earlier program does not even lower the count.
// With two current guards, the first to go takes it from 2 to 1 and changes nothing else; the
// second reaches 0 and marks the teardown.
Application::UserInterfaceUp::~UserInterfaceUp()
{
    // What an earlier program brought up does not count.
    if (m_program == state().program && --state().userInterfacesUp == 0)
        state().userInterfaceTornDown = true;
}

} // namespace ol
