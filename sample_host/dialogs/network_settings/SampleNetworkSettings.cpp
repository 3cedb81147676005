/*
 * Backs the proxy and Wake-on-LAN settings with plain structs held in memory. Each view model
 * copies its struct into observables when it is built, edits stay in those observables, and
 * applySettings() writes them back. The factories capture the shared struct, so a view model made
 * later starts from whatever was applied last.
 */
#include "sample_host/dialogs/network_settings/SampleNetworkSettings.h"

#include <algorithm>
#include <limits>

namespace ol::sample {

namespace {

// 65535, the largest value that sixteen bits hold.
constexpr int HighestPort = std::numeric_limits<quint16>::max();

class SampleProxySettingsViewModel final : public OLProxySettingsViewModel {
public:
    explicit SampleProxySettingsViewModel(std::shared_ptr<ProxySettings> stored)
        : m_stored(std::move(stored))
    {
        proxyMode.set(m_stored->mode);
        proxyIP.set(m_stored->address);
        proxyPort.set(m_stored->port);
        proxyUsername.set(m_stored->userName);
        proxyPassword.set(m_stored->password);
    }

    // The values are matched to the fields of ProxySettings by position. Swapping two fields of
    // the same type there would still compile, but would store them in each other's place.
    void applySettings() override
    {
        *m_stored = {proxyMode(), proxyIP(), proxyPort(), proxyUsername(), proxyPassword()};
    }

private:
    const std::shared_ptr<ProxySettings> m_stored;
};

class SampleWakeOnLanSettingsViewModel final : public OLWakeOnLanSettingsViewModel {
public:
    explicit SampleWakeOnLanSettingsViewModel(std::shared_ptr<WakeOnLanSettings> stored)
        : m_stored(std::move(stored))
    {
        // Loading the stored values is the same work as discarding edits. The class is final, so
        // this virtual call in a constructor runs the override below.
        discardSettings();
    }

    OLWolCheckResult canApplySettings() override
    {
        // Turning the feature off needs no address, neighbors or system support, so it comes
        // before the other checks.
        if (wakeOnLanMode() == OLWolType::None)
            return OLWolCheckResult::OK;
        if (!isComplete())
            return OLWolCheckResult::IncorrectData;
        if (m_stored->systemAllowsWaking)
            return OLWolCheckResult::OK;
        // With the defaults of WakeOnLanSettings, complete data ends here with SystemSettingIsOff,
        // because systemAllowsWaking is false and isAdministrator is true.
        return m_stored->isAdministrator ? OLWolCheckResult::SystemSettingIsOff : OLWolCheckResult::NotAdministrator;
    }

    void applySettings() override
    {
        m_stored->mode = wakeOnLanMode();
        m_stored->address = wakeOnLanIP();
        m_stored->port = wakeOnLanPort();
        m_stored->detectsNeighbors = wakeOnLanAutomaticDetection();
        m_stored->neighbors = wakeOnLanNeighbors();
        // Once forced, the setting stays on: applying again without force does not clear it, and
        // canApplySettings() then accepts any complete data.
        m_stored->systemAllowsWaking |= forceApply();
    }

    void discardSettings() override
    {
        wakeOnLanMode.set(m_stored->mode);
        wakeOnLanIP.set(m_stored->address);
        wakeOnLanPort.set(m_stored->port);
        wakeOnLanAutomaticDetection.set(m_stored->detectsNeighbors);
        wakeOnLanNeighbors.set(m_stored->neighbors);
    }

private:
    bool isComplete() const
    {
        // Ports 1 to 65535 pass; 0 and 65536 do not.
        if (wakeOnLanMode() == OLWolType::PublicAddress)
            return !wakeOnLanIP().isEmpty() && wakeOnLanPort() > 0 && wakeOnLanPort() <= HighestPort;
        // all_of() is true for an empty list, so the first condition is what demands a neighbor
        // when automatic detection is off. With detection on, a listed neighbor must still have a
        // valid ID. toUInt() gives 0 for text that is not a number or does not fit, so such IDs
        // fail.
        return (wakeOnLanAutomaticDetection() || !wakeOnLanNeighbors().isEmpty())
               && std::ranges::all_of(wakeOnLanNeighbors(),
                                      [](const WOLData& data) { return data.orvalinkID.toUInt() > 0; });
    }

    const std::shared_ptr<WakeOnLanSettings> m_stored;
};

} // namespace

OLProxySettingsViewModelFactory proxySettingsViewModelFactory(std::shared_ptr<ProxySettings> stored)
{
    return {[stored = std::move(stored)] { return std::make_shared<SampleProxySettingsViewModel>(stored); }};
}

OLWakeOnLanSettingsViewModelFactory wakeOnLanSettingsViewModelFactory(std::shared_ptr<WakeOnLanSettings> stored)
{
    return {[stored = std::move(stored)] { return std::make_shared<SampleWakeOnLanSettingsViewModel>(stored); }};
}

} // namespace ol::sample
