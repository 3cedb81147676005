#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLCreativeListenerViewModel.h"
#include "view_models/sessions/main_interactions/OLCreativeMessageBoxViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

namespace ol {

class OLMessageBoxFactory;

/// Shows the marketing messages that are web pages, one at a time. Yields null without a view model.
class OLCreativeListenerUserInteractionsFactory final : public OLMainWindowUserInteractionsFactory {
public:
    OLCreativeListenerUserInteractionsFactory(OLCreativeListenerViewModelFactory viewModelFactory,
                                              OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_blockRemoteInputViewModelFactory(std::move(blockRemoteInputViewModelFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteractionWithMainWindowController(
        const std::shared_ptr<OLWindowController>& mainWindowController) override;

private:
    const OLCreativeListenerViewModelFactory m_viewModelFactory;
    const OLBlockRemoteInputViewModelFactory m_blockRemoteInputViewModelFactory;
};

/// Shows the marketing messages that are boxes, one at a time. Yields null without a view model.
class OLCreativeMessageBoxUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    OLCreativeMessageBoxUserInteractionsFactory(OLCreativeMessageBoxViewModelFactory viewModelFactory,
                                                std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLCreativeMessageBoxViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
