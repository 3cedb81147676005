#pragma once

#include "foundation/Callback.h"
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

/// Makes the interaction that serves a connector with message boxes.
template <typename ViewModelFactory>
class PromptingUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    PromptingUserInteractionsFactory(ViewModelFactory viewModelFactory,
                                     std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

protected:
    const ViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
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

/// Makes an interaction that shows nothing, and only keeps a connector alive for its session.
template <typename ViewModelFactory, auto newViewModel>
class HoldingUserInteractionsFactory : public OLUserInteractionsFactory {
public:
    explicit HoldingUserInteractionsFactory(ViewModelFactory viewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override
    {
        const auto holder = std::make_shared<Holder>();
        holder->viewModel = (m_viewModelFactory.*newViewModel)();
        return holder->viewModel ? holder : nullptr;
    }

private:
    struct Holder : OLUserInteractions {
        std::shared_ptr<void> viewModel;
    };

    const ViewModelFactory m_viewModelFactory;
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
