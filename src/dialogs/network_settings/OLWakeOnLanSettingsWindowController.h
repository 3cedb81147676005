#pragma once

#include "ui_base/OLWindowControllerFactory.h"
#include "view_models/dialogs/network_settings/OLWakeOnLanSettingsViewModel.h"

#include <memory>

namespace ol {

class OLMessageBoxFactory;

/// Makes the wake-on-LAN dialog, with a fresh view model each time. The caller keeps and shows it.
class OLWakeOnLanSettingsWindowControllerFactory final : public OLWindowControllerFactory {
public:
    OLWakeOnLanSettingsWindowControllerFactory(OLWakeOnLanSettingsViewModelFactory viewModelFactory,
                                               std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLWindowController> newWindowController() override;

private:
    const OLWakeOnLanSettingsViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol
