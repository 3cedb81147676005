/*
 * Registers three scenes of the Vantor tab: the page as it opens, with its combo box unfolded, and
 * after a click on its invite button. The last two first show the page and then look for the
 * control in the window of the returned controller, since the control exists only once the page
 * does.
 */
#include "foundation/Strings.h"
#include "main_window_pages/vantor/VantorPageTexts.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/ShownControl.h"
#include "sample_host/support/Scene.h"

#include <QComboBox>

namespace ol::sample {
namespace {

void showRecentPartners(Stage& stage)
{
    const auto controller = showPages(stage, OLMainWindowTabIdentifierVantor);
    shownControl<QComboBox>(controller->window())->showPopup();
}

void showInvitation(Stage& stage)
{
    const auto controller = showPages(stage, OLMainWindowTabIdentifierVantor);
    shownControl(controller->window(), L10nGlobal::IDS_TABPAGE_VANTOR_INVITE_BUTTON)->click();
}

const Scenes scenes{
    {u"main_window_pages/vantor"_s, [](Stage& stage) { showPages(stage, OLMainWindowTabIdentifierVantor); }},
    {u"main_window_pages/vantor/recent_partners"_s, showRecentPartners},
    {u"main_window_pages/vantor/invitation"_s, showInvitation},
};

} // namespace
} // namespace ol::sample
