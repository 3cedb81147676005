#pragma once

#include <memory>

namespace ol {
class OLMenu;
}

namespace ol::sample {

class SampleConnection;
class SampleConnections;
class SampleOutsideEvents;

/// What the partner of `connection` can do in that kind of session. The items do nothing once the connection has gone.
std::shared_ptr<OLMenu> partnerMenu(SampleConnection& connection);

/// Adds a button that drops the `partnerMenu` of the newest connection.
void addPartnerEvents(SampleOutsideEvents& events, SampleConnections& connections);

} // namespace ol::sample
