#pragma once

#include "ui_base/OLUserInteractions.h"
#include "view_models/sessions/main_interactions/OLLegacyUserNotificationListenerViewModel.h"

namespace ol {

class OLAccountPictureLoaderFactory;

/// Shows the application's own notification windows, each below the one before. They close when the interaction is
/// released. Yields null without a view model.
class OLLegacyUserNotificationListenerUserInteractionsFactory final : public OLUserInteractionsFactory {
public:
    OLLegacyUserNotificationListenerUserInteractionsFactory(
        OLLegacyUserNotificationListenerViewModelFactory viewModelFactory,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
        : m_viewModelFactory(std::move(viewModelFactory))
        , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override;

private:
    const OLLegacyUserNotificationListenerViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
};

} // namespace ol
