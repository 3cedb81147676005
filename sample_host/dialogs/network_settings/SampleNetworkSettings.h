#pragma once

#include "view_models/dialogs/network_settings/OLProxySettingsViewModel.h"
#include "view_models/dialogs/network_settings/OLWakeOnLanSettingsViewModel.h"

#include <memory>

namespace ol::sample {

struct ProxySettings {
    OLProxyMode mode = OLProxyMode::System;
    QString address;
    int port = 0;
    QString userName;
    QString password;
};

struct WakeOnLanSettings {
    OLWolType mode = OLWolType::None;
    QString address;
    int port = 0;
    bool detectsNeighbors = true;
    QList<WOLData> neighbors{{QStringLiteral("731204958")}, {QStringLiteral("265880413")}};

    // The computer itself.
    bool systemAllowsWaking = false;
    bool isAdministrator = true;
};

// Their view models start from `stored`, and write to it when they are applied.
OLProxySettingsViewModelFactory proxySettingsViewModelFactory(std::shared_ptr<ProxySettings> stored);
OLWakeOnLanSettingsViewModelFactory wakeOnLanSettingsViewModelFactory(std::shared_ptr<WakeOnLanSettings> stored);

} // namespace ol::sample
