/*
 * Registers two scenes, one with a toast for each of six messages and one with four banners in
 * different states. The toasts follow their view models, while the banners are told directly what
 * to show. Links and clicks replace a banner's contents or hide it, so the scene reacts without a
 * service behind it.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/layout/Layout.h"
#include "sample_host/shell_services/SampleToastViewModel.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"
#include "shell_services/banner/OLNotificationBanner.h"
#include "shell_services/toast/OLToastViewController.h"

namespace ol::sample {
namespace {

void showToasts(Stage& stage)
{
    using enum OLToastMessageType;
    QWidget* page = ui::Page{}.minimumWidth(440);
    for (const auto message :
         {Connecting, Authenticating, StartingMobileApp, AuthenticationCanceled, ModeNotSupported, PartnerLoggedOut}) {
        const auto viewModel = make<SampleToastViewModel>(message);
        // The stage keeps the view controller until the scene ends; the page takes only its view.
        QWidget* toast = stage.make<OLToastViewController>(viewModel)->view();
        ui::append(page, toast);
        // The view model's `close` merely sets the flag, so this is what takes the toast off the
        // page.
        observeChanges(toast, viewModel->isClosed, [toast] { toast->hide(); });
    }
    ui::append(page, ui::stretch);
    stage.show(page);
}

/// A link, or a click on the message, that `banner` answers with good news.
Callback<void()> answering(OLNotificationBanner* banner, const QString& news)
{
    // Holds the banner as a plain pointer, so the callback must not be run once the banner is
    // gone. Below, it is either handed to that same banner or called at once.
    return [banner, news] {
        banner->show({.message = news,
                      .type = OLNotificationType::Success,
                      .icon = icon(u"check_circle"_s),
                      .dismissible = true});
    };
}

void showBanners(Stage& stage)
{
    // Created before `show` is called, because its own link handlers capture the pointer.
    auto* update = new OLNotificationBanner;
    update->show({
        .message = u"A new version is ready."_outside,
        .icon = icon(u"info"_s),
        .dismissible = true,
        .link = {{u"Update now"_s, answering(update, u"Orvalink is up to date."_outside)}},
        .secondaryLink = {{u"Later"_s, [update] { update->hide(true); }}},
    });

    auto* signIn = new OLNotificationBanner;
    signIn->show({
        .message = u"Sign in to use your licence on this computer"_outside,
        .type = OLNotificationType::Warning,
        .icon = icon(u"warning"_s),
        .clickable = true,
        .underlined = true,
        .bannerClickHandler = answering(signIn, u"You are signed in."_outside),
    });

    auto* expired = new OLNotificationBanner;
    expired->show({
        .message =
            u"Your licence has expired, so sessions with computers outside your own network end after five minutes."_outside,
        .type = OLNotificationType::Error,
        .dismissible = true,
        .bold = true,
        .link = {{u"Renew"_s, answering(expired, u"Your licence has been renewed."_outside)}},
    });

    auto* assigned = new OLNotificationBanner;
    // The last pair of parentheses runs the callback immediately, so this banner starts in the
    // success state that the others reach after a click.
    answering(assigned, u"This computer now belongs to your account."_outside)();

    stage.show(ui::Column{update, signIn, expired, assigned, ui::stretch}, {680, 200});
}

// The registry sorts by name, so the banners are listed before the toasts whatever the order here.
const Scenes scenes{
    {"shell_services/toasts", showToasts},
    {"shell_services/banners", showBanners},
};

} // namespace
} // namespace ol::sample
