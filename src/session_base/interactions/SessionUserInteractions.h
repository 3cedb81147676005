#pragma once

#include "foundation/Callback.h"
#include "session_base/interactions/ConnectorInteractionFactories.h"
#include "ui_base/OLUserInteractions.h"
#include "view_models/session_base/OLSessionConnectorViewModels.h"

#include <QString>

#include <memory>

namespace ol {

class OLMessageBoxFactory;

// Each factory yields null when its view-model factory does. An interaction closes its boxes at teardown.

class OLSessionRecordingUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    /// `shouldDialogRunModalCallback` says whether a question must be answered before the call that asks it returns,
    /// as it must while the application quits. The extension is given without its dot.
    OLSessionRecordingUserInteractionsFactory(OLSessionRecordingConnectorViewModelFactory viewModelFactory,
                                              std::shared_ptr<OLMessageBoxFactory> messageBoxFactory,
                                              Callback<bool()> shouldDialogRunModalCallback,
                                              QString sessionRecordingExtension);

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLSessionRecordingConnectorViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    const Callback<bool()> m_shouldDialogRunModal;
    const QString m_extension;
};

class OLConfirmRecordingUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLConfirmRecordingConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

class OLControlRemoteOLUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLControlRemoteOLConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

class OLReceivedMessageBoxUserInteractionsFactory
    : public PromptingUserInteractionsFactory<OLReceivedMessageBoxConnectorViewModelFactory> {
public:
    using PromptingUserInteractionsFactory::PromptingUserInteractionsFactory;

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;
};

using OLClipboardUserInteractionsFactory =
    HoldingUserInteractionsFactory<OLClipboardConnectorViewModelFactory,
                                   &OLClipboardConnectorViewModelFactory::newClipboardConnectorViewModel>;
using OLMarkerUserInteractionsFactory =
    HoldingUserInteractionsFactory<OLMarkerManagerViewModelFactory,
                                   &OLMarkerManagerViewModelFactory::newMarkerManagerViewModel>;
using OLServerRecordingConnectorUserInteractionsFactory =
    HoldingUserInteractionsFactory<OLServerRecordingConnectorViewModelFactory,
                                   &OLServerRecordingConnectorViewModelFactory::newServerRecordingConnectorViewModel>;

} // namespace ol
