/*
 * Registers three scenes that show the partner list tab to a signed-out user, one for each
 * connectivity state. Signing out and setting the connectivity both come before `showPages`, so
 * the page appears in its final state.
 */
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

namespace {

auto signedOutWhile(Connectivity connectivity)
{
    return [connectivity](Stage& stage) {
        const auto pages = make<SamplePages>();
        pages->login->signOut();
        pages->status->connectivity.set(connectivity);
        showPages(stage, OLMainWindowTabIdentifierPartnerlist, pages);
    };
}

const Scenes scenes{
    {u"main_window_pages/placeholder/no_account"_s, signedOutWhile(Connectivity::Online)},
    {u"main_window_pages/placeholder/starting"_s, signedOutWhile(Connectivity::Connecting)},
    {u"main_window_pages/placeholder/offline"_s, signedOutWhile(Connectivity::Offline)},
};

} // namespace

} // namespace ol::sample
