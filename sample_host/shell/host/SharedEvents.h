#pragma once

#include <memory>

/// \file
/// The buttons of the outside-events window that the hosts of all editions share.

namespace ol {
class MainUserInterface;
class OLMainWindowVisibilityViewModel;
} // namespace ol

namespace ol::sample {

class SampleConnections;
class SampleHost;
class SampleOutsideEvents;
class SampleStatusViewModel;

/// A partner is let in only while the computer is online and the person at it can see the program.
void addIncomingConnectionEvents(SampleOutsideEvents& events, SampleConnections& connections, const SampleHost& host);

/// Going offline ends the connections.
void addNetworkEvent(SampleOutsideEvents& events, SampleConnections& connections,
                     const std::shared_ptr<SampleStatusViewModel>& status);

/// What the desktop and the host ask of the main window.
void addMainWindowEvents(SampleOutsideEvents& events, MainUserInterface& userInterface,
                         const std::shared_ptr<OLMainWindowVisibilityViewModel>& visibility);

} // namespace ol::sample
