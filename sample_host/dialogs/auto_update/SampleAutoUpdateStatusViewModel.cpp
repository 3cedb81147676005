/*
 * Simulates an updater with fixed versions and a countdown in steps of one second. didConstruct()
 * connects it to the settings: follow() takes over a configuration and resets the countdown, and
 * countDown() ends in a pretended installation, which moves updateVersion into currentVersion.
 */
#include "sample_host/dialogs/auto_update/SampleAutoUpdateStatusViewModel.h"

#include "core_ui/desktop/Desktop.h"

using namespace std::chrono_literals;

namespace ol::sample {

SampleAutoUpdateStatusViewModel::SampleAutoUpdateStatusViewModel(std::shared_ptr<OLAutoUpdateSettingsAdapter> settings)
    : m_settings(std::move(settings))
{
    currentVersion.set(u"1.0.0"_s);
    updateVersion.set(u"1.0.2"_s);
    lastCheckDate.set(Desktop::current().now());
    canInstallAsRoot.set(true);
    canInstallWithoutPassword.set(true);
    defaultPath.set(u"/opt/orvalink"_s);
}

void SampleAutoUpdateStatusViewModel::didConstruct()
{
    observe(this, m_settings->configModel, &SampleAutoUpdateStatusViewModel::follow);
    m_timer.startRepeating(this, 1s, [this] { countDown(); });
}

void SampleAutoUpdateStatusViewModel::follow(const OLAutoUpdateConfigModel& config)
{
    const OLPreferencesAutoUpdateViewModel& choices = *m_settings->preferencesViewModel;
    updateMode.set(choices.updateModes().value(config.updateMode));
    updateCheckInterval.set(choices.updateCheckIntervals().value(config.updateCheckInterval));
    feedURL.set(QUrl(config.urlString));

    // The last entry in the list of modes counts as off. With four modes, index 3 would give no
    // next check and no running timer.
    const bool isOn = config.updateMode != choices.updateModes().size() - 1;
    // An index outside this list gives 0 days, so the next check would fall on the last one.
    const int daysBetweenChecks = QList{1, 7, 30}.value(config.updateCheckInterval);
    nextCheckDate.set(isOn ? std::optional(lastCheckDate()->addDays(daysBetweenChecks)) : std::nullopt);
    timeUntilIdle.set(config.timeUntilIdle);
    timeLeft.set(config.timeUntilIdle);
    // Once countDown() has cleared updateVersion, a change of settings no longer starts the
    // countdown.
    isTimerRunning.set(isOn && updateVersion().has_value());
}

void SampleAutoUpdateStatusViewModel::countDown()
{
    if (!isTimerRunning())
        return;
    // The time is tested before it is lowered, so 2s passes through 1s and 0s, and the third tick
    // installs.
    if (timeLeft() > 0s) {
        timeLeft.set(timeLeft() - 1s);
        return;
    }
    isTimerRunning.set(false);
    canAutoupdateRightNow.set(true);
    currentVersion.set(*updateVersion());
    updateVersion.set(std::nullopt);
}

} // namespace ol::sample
