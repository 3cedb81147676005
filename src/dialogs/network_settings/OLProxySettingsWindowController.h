#pragma once

#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/dialogs/network_settings/OLProxySettingsViewModel.h"

#include <memory>

namespace ol {

/// Makes the proxy dialog, with a fresh view model each time. The caller keeps and shows it.
class OLProxySettingsWindowControllerFactory final : public OLWindowControllerFactory {
public:
    explicit OLProxySettingsWindowControllerFactory(OLProxySettingsViewModelFactory viewModelFactory);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const OLProxySettingsViewModelFactory m_viewModelFactory;
};

} // namespace ol
