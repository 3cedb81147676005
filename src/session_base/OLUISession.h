#pragma once

#include "foundation/Object.h"
#include "view_models/session_base/OLUISessionState.h"

#include <memory>

namespace ol {

/// The user interface of one connection. The host makes one for each, and tells it how the connection goes.
class OLUISession : public Object {
public:
    /// Closes all that the session has opened. It can be repeated.
    virtual void teardownUISession() = 0;
    /// The layout of the widget panel, for a later session. Null for a kind of session that keeps none.
    virtual std::shared_ptr<OLUISessionState> uiSessionState() const { return nullptr; }
};

/// An outgoing connection.
class OLClientUISession : public OLUISession {};

/// An incoming connection.
class OLServerUISession : public OLUISession {};

} // namespace ol
