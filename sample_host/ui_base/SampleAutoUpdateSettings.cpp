/*
 * Offers made-up update settings and keeps changes in memory. `configModel` holds what is in
 * force, while the preferences view model holds the edited state beside an unmodified copy; the
 * constructor and `applyWithViewModel` both bring that copy into line with `configModel`.
 */
#include "sample_host/ui_base/SampleAutoUpdateSettings.h"

#include "foundation/Strings.h"

using namespace std::chrono_literals;

namespace ol::sample {

SampleAutoUpdateSettingsAdapter::SampleAutoUpdateSettingsAdapter()
{
    configModel.set({.updateMode = 1,
                     .updateCheckInterval = 1,
                     .timeUntilIdle = 15min,
                     .urlString = u"https://updates.example.com/feed.xml"_s});

    preferencesViewModel = std::make_shared<OLPreferencesAutoUpdateViewModel>();
    preferencesViewModel->updateModes.set(
        {u"All updates"_s, u"Updates within this version"_s, u"Security updates only"_s, u"No automatic updates"_s});
    preferencesViewModel->updateChannels.set({u"Stable"_s, u"Preview"_s});
    preferencesViewModel->updateCheckIntervals.set({u"Daily"_s, u"Weekly"_s, u"Monthly"_s});
    preferencesViewModel->unmodifiedConfigModel.set(configModel.get());
    // Comes last, as reverting needs the unmodified model to be in place.
    preferencesViewModel->revert();
}

void SampleAutoUpdateSettingsAdapter::applyWithViewModel(OLPreferencesAutoUpdateViewModel& viewModel)
{
    configModel.set(viewModel.configModel());
    // What was just applied becomes the new unmodified state, which a later revert goes back to.
    viewModel.unmodifiedConfigModel.set(configModel.get());
}

} // namespace ol::sample
