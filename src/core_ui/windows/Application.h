#pragma once

#include "core_ui/windows/DialogResult.h"
#include "foundation/Callback.h"

#include <QList>
#include <QObject>

namespace ol {

class OLWindow;

/// The application as its windows see it.
class Application : public QObject {
    Q_OBJECT

public:
    /// The sender of the signals below.
    static Application* shared();

    /// Every loaded window, shown or not, oldest first.
    static QList<OLWindow*> windows();
    static OLWindow* windowWithNumber(int windowNumber);
    static bool hasVisibleWindows();
    /// The window that has the keyboard. May be null.
    static OLWindow* keyWindow();
    /// The ordinary window (no sheet, dialog or panel) on screen that was key last. May be null.
    static OLWindow* mainWindow();

    static bool isActive();
    /// Brings the application forward even while another one is active.
    static void activate();
    /// Marks the application in the task bar while it is not the active one.
    static void requestUserAttention();

    /// Shows `window`, blocks all others, and returns when it has closed. Its controller is held meanwhile.
    /// Runs nest and may end in any order, though an outer call returns only after the inner ones.
    static DialogResult runModalForWindow(OLWindow* window);
    /// The window of the innermost modal run that has not ended. May be null.
    static OLWindow* modalWindow();
    /// Closes `modalWindow()` with Cancel.
    static void abortModal();
    /// Ends every modal run and blocking sheet with Cancel, innermost first.
    static void endAllModalRuns();
    /// Ends the modal runs and closes every window without asking.
    static void closeAllWindows();

    /// Ends the modal runs and leaves the event loop, unless a terminate handler takes over.
    static void terminate();
    /// Lets a host or a test decide what `terminate` does. An empty handler restores the default.
    static void setTerminateHandler(Callback<void()> handler);

    /// Whether the application still runs a user interface for its host: from the start of the program, until the
    /// host has torn down all that it brought up (an edition, the setup assistant), and again once it brings up
    /// another. While it does not, nothing of the library's shows, whoever asks: a window asked to show closes at
    /// once with Cancel instead (a sheet, a box or a popover as well), a modal run or a blocking sheet returns Cancel
    /// without a loop of its own, and what `Desktop` would show outside is not shown, a panel being cancelled. A
    /// window already on screen is left as it is, a minimised one stays minimised, and `activate` does nothing.
    static bool runsUserInterface();
    /// Forgets that a user interface was torn down, for a process that runs one program after another, as tests do.
    static void startAnew();

    /// Held by whatever a host brings up and tears down, from its start to its teardown.
    class UserInterfaceUp {
    public:
        UserInterfaceUp();
        ~UserInterfaceUp();
        Q_DISABLE_COPY_MOVE(UserInterfaceUp)

    private:
        const int m_program;
    };

Q_SIGNALS:
    void windowDidBecomeKey(ol::OLWindow* window);
    void windowDidResignKey(ol::OLWindow* window);
    void didBecomeActive();
    /// A screen was added, removed or resized.
    void didChangeScreenParameters();

private:
    friend class OLWindow;

    Application();

    /// Gives the window its number.
    static int addWindow(OLWindow* window);
    static void removeWindow(OLWindow* window);
    /// Returns when `window` has closed. `begin` shows it, or has it wait its turn.
    static DialogResult runUntilClosed(OLWindow* window, const Callback<void()>& begin);
};

} // namespace ol
