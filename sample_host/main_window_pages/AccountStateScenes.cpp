/*
 * Shows each of seven main window pages in three states without a usable account, which makes 21
 * scenes, such as main_window_pages/chat/offline. Each scene builds its own SamplePages, so the
 * state set in one does not leak into another.
 */
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {
namespace {

/// A page without the account: signed out, starting and offline.
Scenes withoutAccount(const QString& name, const OLMainWindowTabIdentifier& page)
{
    const auto scene = [&](const QString& state, Connectivity connectivity) {
        // The page and the connectivity are copied into the scene, as it runs after this function
        // has returned.
        return Scene{u"main_window_pages/%1/%2"_s.arg(name, state), [page, connectivity](Stage& stage) {
                         const auto pages = make<SamplePages>();
                         // Only once it is selected, or the account's page would ask to sign in.
                         showPages(stage, page, pages);
                         pages->login->signOut();
                         // Connectivity outranks the login in SamplePages::accountState:
                         // Connecting gives StartingUp and Offline gives Offline. Only with Online
                         // does the sign-out above decide the state.
                         pages->status->connectivity.set(connectivity);
                     }};
    };
    return {scene(u"signed_out"_s, Connectivity::Online), scene(u"starting"_s, Connectivity::Connecting),
            scene(u"offline"_s, Connectivity::Offline)};
}

const Scenes scenes[]{
    withoutAccount(u"account"_s, OLMainWindowTabIdentifierAccount),
    withoutAccount(u"remote_control"_s, OLMainWindowTabIdentifierRemoteControl),
    withoutAccount(u"remote_access"_s, OLMainWindowTabIdentifierRemoteAccess),
    withoutAccount(u"meeting"_s, OLMainWindowTabIdentifierMeeting),
    withoutAccount(u"partners"_s, OLMainWindowTabIdentifierPartnerlist),
    withoutAccount(u"chat"_s, OLMainWindowTabIdentifierChat),
    withoutAccount(u"vantor"_s, OLMainWindowTabIdentifierVantor),
};

} // namespace
} // namespace ol::sample
