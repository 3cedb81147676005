#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>

namespace ol {

enum class OLProxyMode { None = 0, System = 1, Custom = 2 };

/// The proxy settings while they are being edited. Nothing is stored before `applySettings`.
class OLProxySettingsViewModel {
public:
    virtual ~OLProxySettingsViewModel() = default;

    virtual void applySettings() = 0;

    Observable<OLProxyMode> proxyMode;
    Observable<QString> proxyIP;
    /// 0 is no port. The dialog does not check the range; a write handler can.
    Observable<int> proxyPort;
    Observable<QString> proxyUsername;
    Observable<QString> proxyPassword;
};

struct OLProxySettingsViewModelFactory {
    Callback<std::shared_ptr<OLProxySettingsViewModel>()> newProxySettingsViewModel;
};

} // namespace ol
