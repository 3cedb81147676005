/*
 * Shows the onboarding page, first as it opens and then with its details, which are reached by
 * clicking the page's own button.
 */
#include "foundation/Strings.h"
#include "main_window_pages/onboarding/OnboardingTexts.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/ShownControl.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

void showDetails(Stage& stage)
{
    const auto controller = showPages(stage, OLMainWindowTabIdentifierOnboarding);
    // The click comes after showPages() has selected the page, since shownControl() finds visible
    // controls only and otherwise stops the program.
    shownControl(controller->window(), L10nGlobal::IDS_ONBOARDING_SHOW_DETAILS)->click();
}

const Scenes scenes{
    {u"main_window_pages/onboarding"_s, [](Stage& stage) { showPages(stage, OLMainWindowTabIdentifierOnboarding); }},
    {u"main_window_pages/onboarding/details"_s, showDetails},
};

} // namespace
} // namespace ol::sample
