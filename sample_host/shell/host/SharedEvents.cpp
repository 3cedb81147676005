/*
 * Fills the outside-events window with buttons that act on the connections, the network state and
 * the main window. Each button carries a callback that looks at the state when it is pressed, not
 * when it is added. Refusals and successes of incoming connections are reported through
 * `events.outcome`, while the other buttons act without a report.
 */
#include "sample_host/shell/host/SharedEvents.h"

#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"
#include "sample_host/shell/host/SampleHost.h"
#include "shell/editions/MainUserInterface.h"
#include "view_models/shell/main_windows/OLMainWindowVisibilityViewModel.h"

namespace ol::sample {

namespace {

bool isOnline(const SampleStatusViewModel& status)
{
    return status.connectivity.get() == Connectivity::Online;
}

/// Nobody may be watched by a program that they cannot see.
bool isInSight(const OLUIMainViewModel& viewModel)
{
    // Stays false when there is no user interface to ask. The callback writes to this local by
    // reference, so `checkLegality` has to answer before it returns.
    bool answer = false;
    if (const auto userInterface = viewModel.delegate.lock())
        userInterface->checkLegality([&answer](bool isVisible) { answer = isVisible; });
    return answer;
}

} // namespace

void addIncomingConnectionEvents(SampleOutsideEvents& events, SampleConnections& connections, const SampleHost& host)
{
    // Builds one button from a title, the member function that accepts the connection, and the
    // partner's name. The three calls below differ in nothing else.
    const auto offer = [&](const QString& title, auto accept, const QString& name) {
        // The button goes with `events`.
        const auto knock = [&events, &connections, accept, name, status = host.statusViewModel,
                            mainViewModel = host.uiMainViewModel] {
            // The network is checked before the sight, so a computer that is both offline and
            // hidden reports only that it is offline.
            if (!isOnline(*status)) {
                events.outcome.set(u"Refused: this computer is offline."_s);
            } else if (!isInSight(*mainViewModel)) {
                events.outcome.set(u"Refused: Orvalink is out of sight."_s);
            } else {
                events.outcome.set(name + u" has connected."_s);
                std::invoke(accept, connections, SamplePartner{.name = name});
            }
        };
        events.add({.title = title, .cause = weakCallback(&connections, knock)});
    };
    offer(u"Incoming remote control"_s, &SampleConnections::acceptRemoteControl, u"Tomas Lind"_s);
    offer(u"Incoming file transfer"_s, &SampleConnections::acceptFileTransfer, u"Wen Zhao"_s);
    offer(u"Incoming file"_s, &SampleConnections::acceptSentFile, u"Wen Zhao"_s);
}

void addNetworkEvent(SampleOutsideEvents& events, SampleConnections& connections,
                     const std::shared_ptr<SampleStatusViewModel>& status)
{
    const auto toggle = [&connections, status] {
        // Anything but `Online` goes to `Online`, so `Connecting` does too. The test after it
        // reads the new value: from `Online` it finds `Offline` and ends all connections, from
        // `Offline` it finds `Online` and ends none.
        status->connectivity.set(isOnline(*status) ? Connectivity::Offline : Connectivity::Online);
        if (!isOnline(*status))
            connections.endAll();
    };
    // The title is a function, so that it can name the opposite of the current state after each
    // press.
    events.add({.title = [status] { return isOnline(*status) ? u"Go offline"_s : u"Go online"_s; },
                .cause = weakCallback(&connections, toggle)});
}

void addMainWindowEvents(SampleOutsideEvents& events, MainUserInterface& userInterface,
                         const std::shared_ptr<OLMainWindowVisibilityViewModel>& visibility)
{
    using Window = OLMainWindowVisibilityDelegate;
    constexpr auto group = OutsideEvent::Group::Computer;

    // Wraps a request to the main window with its arguments, all copied into the callback. The
    // delegate is locked at the press, and without a window the press does nothing.
    const auto asking = [visibility](auto request, auto... arguments) {
        return [=] {
            if (const auto window = visibility->delegate.lock())
                std::invoke(request, window, arguments...);
        };
    };
    const auto reopen = [&userInterface] { userInterface.applicationShouldHandleReopen(); };
    events.add({group, u"Orvalink is started again"_s, weakCallback(&userInterface, reopen)});
    events.add({group, u"Another edition is running"_s, asking(&Window::showRunningAlertForApp, u"Orvalink Keeper"_s)});
    events.add({group, u"Minimise the main window"_s, asking(&Window::miniaturizeMainWindow)});
    events.add({group, u"Restore the main window"_s, asking(&Window::deminiaturizeMainWindow)});
}

} // namespace ol::sample
