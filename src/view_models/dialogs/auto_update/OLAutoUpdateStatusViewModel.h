#pragma once

#include "foundation/Observable.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace ol {

/// What the updater knows and is waiting for.
class OLAutoUpdateStatusViewModel {
public:
    virtual ~OLAutoUpdateStatusViewModel() = default;

    Observable<QString> currentVersion;
    /// Absent while no newer version is known.
    Observable<std::optional<QString>> updateVersion;
    Observable<std::optional<QDateTime>> lastCheckDate;
    Observable<std::optional<QDateTime>> nextCheckDate;

    /// The titles of the chosen mode and interval.
    Observable<QString> updateMode;
    Observable<QString> updateCheckInterval;

    /// An update is installed once the computer has been left alone for `timeUntilIdle`. While the timer runs,
    /// `timeLeft` counts that down.
    Observable<std::chrono::minutes> timeUntilIdle;
    Observable<std::chrono::seconds> timeLeft;
    Observable<bool> isTimerRunning;

    Observable<bool> canAutoupdateRightNow;
    Observable<bool> canInstallAsRoot;
    Observable<bool> canInstallWithoutPassword;
    Observable<bool> needsPassword;

    Observable<QString> defaultPath;
    Observable<QUrl> feedURL;
};

} // namespace ol
