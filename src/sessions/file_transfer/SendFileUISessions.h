#pragma once

#include "session_base/OLUISession.h"
#include "sessions/connectors/FeatureUserInteractions.h"
#include "ui_base/OLUserInteractions.h"

namespace ol {

struct SendFileUISessionUserInteractionFactory {
    OLSendFileConnectorViewModelFactory sendFileConnectorViewModelFactory;
};

/// Either side of a connection that only sends files. It shows nothing, and holds the connector until it is released.
template <typename Side>
class SendFileUISession : public Side {
public:
    /// `uiReadyCallback` is called before this returns.
    void runningSessionAdded(const SendFileUISessionUserInteractionFactory& factory,
                             const Callback<void()>& uiReadyCallback = {})
    {
        m_userInteractions.add({make<OLSendFileUserInteractionsFactory>(factory.sendFileConnectorViewModelFactory)});
        uiReadyCallback();
    }

    void teardownUISession() override { m_userInteractions.teardown(); }

private:
    UserInteractionList m_userInteractions;
};

using OLSendFileClientUISession = SendFileUISession<OLClientUISession>;
using OLSendFileServerUISession = SendFileUISession<OLServerUISession>;
using OLSendFileClientUISessionUserInteractionFactory = SendFileUISessionUserInteractionFactory;
using OLSendFileServerUISessionUserInteractionFactory = SendFileUISessionUserInteractionFactory;

} // namespace ol
