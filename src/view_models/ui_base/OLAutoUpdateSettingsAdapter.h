#pragma once

#include "foundation/Observable.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace ol {

/// The automatic-update settings as one value. Mode, channel and interval are indexes into the
/// choices of `OLPreferencesAutoUpdateViewModel`.
struct OLAutoUpdateConfigModel {
    int updateMode = 0;
    int updateChannel = 0;
    int updateCheckInterval = 0;
    std::chrono::minutes timeUntilIdle{0};
    QString urlString;
    bool showStatusWindow = false;

    bool operator==(const OLAutoUpdateConfigModel&) const = default;
};

/// The automatic-update settings while they are being edited.
class OLPreferencesAutoUpdateViewModel {
public:
    virtual ~OLPreferencesAutoUpdateViewModel() = default;

    /// The settings with the edits so far. Can be observed, and so can `isModified()`.
    OLAutoUpdateConfigModel configModel() const
    {
        return {updateMode.get(),    updateChannel.get(), updateCheckInterval.get(),
                timeUntilIdle.get(), urlString.get(),     showStatusWindow.get()};
    }

    bool isModified() const { return configModel() != unmodifiedConfigModel.get(); }

    /// Drops the edits.
    virtual void revert()
    {
        const OLAutoUpdateConfigModel stored = unmodifiedConfigModel.get();
        updateMode.set(stored.updateMode);
        updateChannel.set(stored.updateChannel);
        updateCheckInterval.set(stored.updateCheckInterval);
        timeUntilIdle.set(stored.timeUntilIdle);
        urlString.set(stored.urlString);
        showStatusWindow.set(stored.showStatusWindow);
    }

    Observable<int> updateMode;
    Observable<int> updateChannel;
    Observable<int> updateCheckInterval;
    /// How long the computer must have been left alone before an update is installed.
    Observable<std::chrono::minutes> timeUntilIdle;
    Observable<QString> urlString;
    Observable<bool> showStatusWindow;

    /// The titles of the choices.
    Observable<QStringList> updateModes;
    Observable<QStringList> updateChannels;
    Observable<QStringList> updateCheckIntervals;

    Observable<bool> updateModeEnabled{true};
    Observable<bool> updateChannelEnabled{true};
    Observable<bool> updateCheckIntervalEnabled{true};

    /// The host's names for the settings that a policy can enforce.
    QStringList keysAffectingEnforced;
    Observable<OLAutoUpdateConfigModel> unmodifiedConfigModel;
};

/// Stands between the stored automatic-update settings and their editing.
class OLAutoUpdateSettingsAdapter {
public:
    virtual ~OLAutoUpdateSettingsAdapter() = default;

    /// Stores what the view model holds.
    virtual void applyWithViewModel(OLPreferencesAutoUpdateViewModel& viewModel) = 0;

    std::shared_ptr<OLPreferencesAutoUpdateViewModel> preferencesViewModel;
    /// The stored settings.
    Observable<OLAutoUpdateConfigModel> configModel;
    QStringList keysAffectingEnforced;
};

} // namespace ol
