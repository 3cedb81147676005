/*
 * Registers scenes of connections with a partner, covering both directions, waiting, file transfer
 * and the questions and errors a partner can cause. Small builders return the function that opens
 * a scene: `outgoing()` and `incoming()` set up a connection, let the stage settle and then run an
 * action on it. `reporting()` builds on `outgoing()` and makes one call on a connector's delegate.
 */
#include "core_ui/menus/OLMenu.h"
#include "sample_host/session_windows/remote_control/SampleRemoteScreen.h"
#include "sample_host/sessions/connections/PartnerEvents.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

namespace {

using Open = std::function<void(Stage&)>;
using Act = std::function<void(SampleConnection&)>;

SamplePartner ingrid()
{
    return {.name = u"Ingrid Lindqvist"_outside, .accountId = 2};
}

// The returned reference relies on the stage to keep the object. On closing, the connections are
// ended together, including those a scene opened without keeping hold of them.
SampleConnections& connectionsOn(Stage& stage)
{
    const auto connections = stage.make<SampleConnections>();
    stage.onClose([all = connections.get()] { all->endAll(); });
    return *connections;
}

// Without an argument the action does nothing, and the scene is just the connected session.
Open outgoing(const Act& act = [](SampleConnection&) {})
{
    // Copies the action, since the returned function runs long after the argument is gone.
    return [act](Stage& stage) {
        const auto connection = connectionsOn(stage).controlComputer(ingrid());
        connection->screen->connectDirectly();
        // The action comes after settling because it may call a delegate directly, which requires
        // that the user interface has attached one by then.
        stage.settle();
        act(*connection);
    };
}

// Unlike `outgoing()`, this has no default action and makes no direct connection of a screen, as
// here the partner controls this computer.
Open incoming(const Act& act)
{
    return [act](Stage& stage) {
        const auto connection = connectionsOn(stage).acceptRemoteControl(ingrid());
        stage.settle();
        act(*connection);
    };
}

/// An outgoing session in which one of the connectors reports something.
template <typename Connector, typename Report, typename... Args>
Open reporting(Connector connector, Report report, Args... args)
{
    // `connector` is a pointer to a member, so it can be named before any connection exists and is
    // resolved when the scene runs. With `&C::accessControls`,
    // `&Access::confirmViewDesktopReplyWithDidConfirm` and false, the scene calls that method with
    // false on the delegate of `accessControls`. The arguments are copied into the function.
    return outgoing(
        [=](SampleConnection& connection) { std::invoke(report, (connection.*connector)->delegate.lock(), args...); });
}

// Both sessions come from one `SampleConnections`, so they exist side by side; calling
// `connectionsOn()` twice would give each its own.
void showIncoming(Stage& stage)
{
    SampleConnections& connections = connectionsOn(stage);
    connections.acceptRemoteControl(ingrid());
    connections.acceptFileTransfer({.name = u"Tomas Brandt"_outside, .accountId = 3});
}

using C = SampleConnection;
using Direction = OLChangeDirectionConnectorDelegate;
using Access = OLClientAccessControlsConnectorDelegate;
using Printing = OLRemotePrintingClientConnectorDelegate;

// An action may be a lambda or a pointer to a member function of `SampleConnection`; the latter is
// called on the connection itself. Scenes that stop before a session is connected, such as asking
// or pending, use `connectionsOn()` directly, because `outgoing()` would connect at once.
const Scenes scenes{
    {u"sessions/connections/outgoing"_s, outgoing()},
    {u"sessions/connections/outgoing/asking"_s,
     [](Stage& stage) { connectionsOn(stage).controlComputer({.asksForConfirmation = true}); }},
    {u"sessions/connections/incoming"_s, showIncoming},
    {u"sessions/connections/pending"_s, [](Stage& stage) { connectionsOn(stage).waitForSupporter(ingrid()); }},
    {u"sessions/connections/file_transfer"_s, [](Stage& stage) { connectionsOn(stage).transferFiles(ingrid()); }},
    {u"sessions/connections/partner_menu"_s, outgoing([](C& connection) {
         partnerMenu(connection)->popUp({200, 120});
     })},
    {u"sessions/connections/direction/question"_s, outgoing(&C::partnerAsksToSwitchSides)},
    {u"sessions/connections/direction/denied"_s, reporting(&C::changeDirection, &Direction::changeDirectionDenied)},
    {u"sessions/connections/direction/restricted"_s,
     reporting(&C::changeDirection, &Direction::changeDirectionRestricted)},
    {u"sessions/connections/access/denied"_s,
     reporting(&C::accessControls, &Access::confirmViewDesktopReplyWithDidConfirm, false)},
    {u"sessions/connections/access/no_controls"_s, reporting(&C::accessControls, &Access::noAccessControls)},
    {u"sessions/connections/access/old_version"_s, outgoing([](C& connection) {
         // This scene is written out because the delegate expects a reply callback that needs the
         // connection, which `reporting()` has no way to pass on.
         connection.accessControls->delegate.lock()->confirmLegacyViewDesktopWithReplyCallback(
             weakCallback(&connection, [&connection](bool continues) {
                 // Declining ends the connection; going on needs no further step. The callback is
                 // tied to the connection, so a late answer does not touch one that is gone.
                 if (!continues)
                     connection.end();
             }));
     })},
    {u"sessions/connections/tool_error"_s,
     reporting(&C::taskchains, &OLTaskchainsClientConnectorDelegate::showErrorMessageWithErrorType,
               OLRemoteActionErrorType::Timeout)},
    {u"sessions/connections/printing/transfer"_s,
     outgoing([](C& connection) { connection.partnerPrints(u"Invoice 2041.pdf"_outside); })},
    {u"sessions/connections/printing/refused"_s,
     reporting(&C::printingClient, &Printing::showAskForConfirmationFailed)},
    {u"sessions/connections/printing/error"_s, reporting(&C::printingClient, &Printing::showErrorMessageWithErrorType,
                                                         OLRemotePrintingErrorType::XpsReaderRequired)},
    {u"sessions/connections/printing/driver"_s, incoming(&C::partnerInstallsPrinterDriver)},
    {u"sessions/connections/printing/driver_installed"_s,
     incoming([](C& connection) { connection.printingServer->delegate.lock()->showPrinterDriverInstalledMessage(); })},
    {u"sessions/connections/script"_s,
     incoming([](C& connection) { connection.partnerRunsScript(u"Collect the logs"_outside); })},
    {u"sessions/connections/preferences"_s,
     incoming([](C& connection) { connection.remoteActions->delegate.lock()->openSecurityPreferences(); })},
};

} // namespace

} // namespace ol::sample
