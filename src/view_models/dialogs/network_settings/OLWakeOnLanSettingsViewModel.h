#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QList>
#include <QString>

#include <memory>

namespace ol {

enum class OLWolType { Unset = -1, None = 0, PublicAddress = 1, Neighbors = 2 };

/// Whether wake-on-LAN settings can be applied.
enum class OLWolCheckResult {
    OK = 0,
    IncorrectData = 1,
    NotAdministrator = 2,  ///< A setting of the system is in the way, and the user may not change it.
    SystemSettingIsOff = 3 ///< It is in the way, and `forceApply` would change it.
};

/// A computer in the same network that can wake this one.
struct WOLData {
    QString orvalinkID; ///< Without spaces.

    bool operator==(const WOLData&) const = default;
};

/// The wake-on-LAN settings while they are being edited.
class OLWakeOnLanSettingsViewModel {
public:
    virtual ~OLWakeOnLanSettingsViewModel() = default;

    virtual OLWolCheckResult canApplySettings() = 0;
    virtual void applySettings() = 0;
    virtual void discardSettings() = 0;

    Observable<OLWolType> wakeOnLanMode;
    Observable<QString> wakeOnLanIP;
    /// 0 is no port.
    Observable<int> wakeOnLanPort;
    Observable<bool> wakeOnLanAutomaticDetection;
    /// May hold an empty entry that the user has added and not filled in.
    Observable<QList<WOLData>> wakeOnLanNeighbors;
    Observable<bool> forceApply;
};

struct OLWakeOnLanSettingsViewModelFactory {
    Callback<std::shared_ptr<OLWakeOnLanSettingsViewModel>()> newWakeOnLanSettingsViewModel;
};

} // namespace ol
