/*
 * Shows the partners page with and without a selected partner, and with its pull-down menus open.
 * Most scenes go through showSelection(), which selects a computer and returns the window for a
 * further step.
 */
#include "core_ui/menus/OLPullDownButton.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "main_window_pages/partners/PartnersPageTexts.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/main_window_pages/ShownControl.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

using namespace L10nGlobal;

OLWindow* showSelection(Stage& stage, const std::shared_ptr<SamplePages>& pages = make<SamplePages>())
{
    // The services are kept here so that the scene holds the same selection mediator as the pages.
    // The selection is made through it once the page is up.
    const PageServices services;
    const auto controller = showPages(stage, OLMainWindowTabIdentifierPartnerlist, pages, services);
    services.plSelectionMediator->selectPLItemWithIdentifier(
        pages->account->entryNamed(u"Workstation 2"_outside)->identifier);
    stage.settle();
    return controller->window();
}

// This returns a scene and shows nothing itself. The button's text is captured by value, because
// the scene runs after this call has ended.
auto showMenu(Text<> button)
{
    return [button](Stage& stage) { shownControl<OLPullDownButton>(showSelection(stage), button)->popUp(); };
}

void showNoAttributes(Stage& stage)
{
    const auto pages = make<SamplePages>();
    // The attributes are emptied before the window is built, so the page starts without any and
    // the menu opens in that state.
    pages->account->attributes.set({});
    shownControl<OLPullDownButton>(showSelection(stage, pages), IDS_GROUPBYATTRIBUTES_MENU)->popUp();
}

const Scenes scenes{
    {u"main_window_pages/partners"_s, [](Stage& stage) { showSelection(stage); }},
    {u"main_window_pages/partners/no_selection"_s,
     [](Stage& stage) { showPages(stage, OLMainWindowTabIdentifierPartnerlist); }},
    {u"main_window_pages/partners/add_menu"_s, showMenu(IDS_ADD)},
    {u"main_window_pages/partners/console_menu"_s, showMenu(IDS_TABPAGE_PARTNERLIST_CONSOLE)},
    {u"main_window_pages/partners/group_by_menu"_s, showMenu(IDS_GROUPBYATTRIBUTES_MENU)},
    {u"main_window_pages/partners/no_attributes"_s, showNoAttributes},
};

} // namespace
} // namespace ol::sample
