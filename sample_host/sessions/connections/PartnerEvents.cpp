/*
 * Builds a menu that lets the user play the partner in a running connection, and adds a button
 * that opens it to the outside events. Most entries call the delegate of one of the connection's
 * connectors, just as news from a partner would. An entry is hidden while its connector has no
 * delegate, so the menu follows what the user interface currently serves. Questions carry a reply
 * callback that turns the user's answer into a change of the connection or its recording.
 */
#include "sample_host/sessions/connections/PartnerEvents.h"

#include "core_ui/menus/OLMenu.h"
#include "foundation/Strings.h"
#include "sample_host/sessions/connections/SampleConnections.h"
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"
#include "sample_host/support/OutsideText.h"

#include <QCursor>

namespace ol::sample {

namespace {

/// An item that is listed only while the user interface serves `connector`.
template <typename Connector>
MenuEntry servedBy(const std::shared_ptr<Connector>& connector, const QString& title, MenuAction action)
{
    // `hidden` is a function and not a value, so the delegate can be looked up again after the
    // menu has been built. The captured connector stays alive as long as the entry does.
    return {
        .title = title, .hidden = [connector] { return connector->delegate.expired(); }, .action = std::move(action)};
}

/// An item that makes one call on the connector's delegate.
template <typename Connector, typename Report, typename... Args>
MenuEntry reporting(const std::shared_ptr<Connector>& connector, const QString& title, Report report, Args... args)
{
    // Locks the delegate again on activation, as it may have gone since the entry was listed; the
    // entry then does nothing. The arguments are copied, so they outlast the call that built the
    // menu.
    return servedBy(connector, title, [=] {
        if (const auto delegate = connector->delegate.lock())
            std::invoke(report, delegate, args...);
    });
}

} // namespace

std::shared_ptr<OLMenu> partnerMenu(SampleConnection& connection)
{
    using Access = OLClientAccessControlsConnectorDelegate;
    using Direction = OLChangeDirectionConnectorDelegate;
    using Printing = OLRemotePrintingClientConnectorDelegate;
    using Reply = Callback<void(bool)>;

    const SampleSession& session = *connection.session;
    const QString name = connection.session->partnerName;
    // The connection is captured by reference, which is sound only because `weakCallback()` ties
    // the reply to its lifetime.
    const Reply endUnlessContinued = weakCallback(&connection, [&connection](bool continues) {
        if (!continues)
            connection.end();
    });
    // Shares ownership of the recording and not of the session, so an answer that comes late still
    // has a valid object to change. A refusal leaves the indicator as it was.
    const Reply startRecordingIfAllowed = [recording = session.recording](bool allowed) {
        if (allowed)
            recording->indicator.set(OLRecordingIndicator::Recording);
    };
    // The partner's denial follows only if the user really asked for control. The delegate is
    // fetched anew at that moment, because it may have gone while the question was open.
    const Reply refuseControlIfAsked = [connector = session.controlRemoteConnector, name](bool asked) {
        if (const auto delegate = connector->delegate.lock(); delegate && asked)
            delegate->controlDenied(name);
    };

    // Separators divide the entries into four groups: what the partner does, what they refuse,
    // what their side cannot do, and hanging up. Entries that need more than one plain delegate
    // call use `servedBy()` with an action of their own. "Hangs up" uses neither helper, as it
    // depends on no connector and is therefore always listed.
    MenuEntries items{
        reporting(session.receivedMessageConnector, u"Sends a message"_s,
                  &OLReceivedMessageBoxConnectorDelegate::showReceivedMessage, u"Message from "_s + name,
                  u"I will be away for five minutes."_outside),
        reporting(session.confirmRecordingConnector, u"Asks to record"_s,
                  &OLConfirmRecordingConnectorDelegate::confirmRecording, name, SampleConnection::secondsToAnswer,
                  startRecordingIfAllowed),
        servedBy(connection.changeDirection, u"Asks to switch sides"_s, &SampleConnection::partnerAsksToSwitchSides),
        servedBy(connection.printingClient, u"Prints a document"_s,
                 [&connection] { connection.partnerPrints(u"Invoice 2041.pdf"_outside); }),
        servedBy(connection.printingServer, u"Installs the printer driver"_s,
                 &SampleConnection::partnerInstallsPrinterDriver),
        servedBy(connection.scripting, u"Runs a script"_s,
                 [&connection] { connection.partnerRunsScript(u"Collect the logs"_outside); }),
        reporting(connection.remoteActions, u"Opens the security preferences"_s,
                  &OLRemoteActionsConnectorDelegate::openSecurityPreferences),
        menuSeparator(),
        reporting(connection.changeDirection, u"Refuses to switch sides"_s, &Direction::changeDirectionDenied),
        reporting(connection.changeDirection, u"May not switch sides"_s, &Direction::changeDirectionRestricted),
        reporting(connection.accessControls, u"Refuses to show the screen"_s,
                  &Access::confirmViewDesktopReplyWithDidConfirm, false),
        reporting(connection.printingClient, u"Refuses remote printing"_s, &Printing::showAskForConfirmationFailed),
        reporting(session.controlRemoteConnector, u"Guards Orvalink's own windows"_s,
                  &OLControlRemoteOLConnectorDelegate::confirmRequestForControl, name, refuseControlIfAsked),
        menuSeparator(),
        reporting(connection.accessControls, u"Has no access controls"_s, &Access::noAccessControls),
        reporting(connection.accessControls, u"Cannot be asked for permission"_s,
                  &Access::confirmLegacyViewDesktopWithReplyCallback, endUnlessContinued),
        reporting(connection.printingClient, u"Prints in an unknown format"_s, &Printing::showErrorMessageWithErrorType,
                  OLRemotePrintingErrorType::XpsReaderRequired),
        reporting(connection.taskchains, u"Is too slow to open a tool"_s,
                  &OLTaskchainsClientConnectorDelegate::showErrorMessageWithErrorType,
                  OLRemoteActionErrorType::Timeout),
        menuSeparator(),
        {.title = u"Hangs up"_s, .action = &SampleConnection::end},
    };
    // Entries given as member function pointers, such as `&SampleConnection::end`, name no object
    // themselves; the connection passed here is the one they act on.
    return makeMenu(&connection, std::move(items));
}

void addPartnerEvents(SampleOutsideEvents& events, SampleConnections& connections)
{
    // The button goes with `events`.
    const auto dropMenu = [&events, &connections] {
        // The check has to come first, since `back()` must not be called on an empty list. With
        // several sessions open, the menu is for the last in the list.
        if (connections.connections().empty())
            events.outcome.set(u"Start a session first."_s);
        else
            partnerMenu(*connections.connections().back())->popUp(QCursor::pos());
    };
    // Tied to `connections`, which the button could outlive; the menu itself is built anew on each
    // press, for whichever connection is last by then.
    events.add({.title = u"Your partner…"_s, .cause = weakCallback(&connections, dropMenu)});
}

} // namespace ol::sample
