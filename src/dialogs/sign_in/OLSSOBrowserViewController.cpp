/*
 * Loads the identity provider's page into a web view and gives up on single sign-on when that
 * fails. loadSSOURL starts the load, and didEndLoading receives its result through a weak
 * callback, so a result that comes after the controller is gone is ignored. Both a missing address
 * and a failed load end in cancelSSO, which tells the view model.
 */
#include "dialogs/sign_in/OLSSOBrowserViewController.h"

#include "core_ui/windows/OLWindow.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "ui_base/web/WebView.h"

namespace ol {

namespace {

using Outcome = WebLoadResult::Outcome;

constexpr std::chrono::seconds LoadTimeout{30};

QString explanationOf(const WebLoadResult& failure)
{
    switch (failure.outcome) {
    case Outcome::CertificateError:
        return L10nGlobal::IDS_BROWSER_CERTIFICATE_UNTRUSTED;
    case Outcome::TimedOut:
        return L10nGlobal::IDS_BROWSER_TIMEOUT;
    default:
        return failure.description;
    }
}

} // namespace

OLSSOBrowserViewController::OLSSOBrowserViewController(std::shared_ptr<OLSSOBrowserViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

void OLSSOBrowserViewController::loadSSOURL()
{
    auto* webView = static_cast<WebView*>(view());
    if (const auto address = m_viewModel ? m_viewModel->ssoLoginUrl.get() : std::nullopt) {
        webView->load({.content = {*address}, .timeout = LoadTimeout});
    } else {
        // Removes what an earlier load left in the view before giving up.
        webView->clear();
        cancelSSO();
    }
}

void OLSSOBrowserViewController::cancelSSO()
{
    // The owner lets go of this page as soon as the view model leaves single sign-on.
    if (const auto viewModel = m_viewModel)
        viewModel->cancelSSO();
}

QWidget* OLSSOBrowserViewController::loadView()
{
    auto* webView = new WebView;
    webView->didEndLoading = weakCallback(this, &OLSSOBrowserViewController::didEndLoading);
    return webView;
}

void OLSSOBrowserViewController::didEndLoading(const WebLoadResult& result)
{
    // A provider's own error page says more than we could, and may offer a way on.
    if (result.outcome == Outcome::Loaded || result.outcome == Outcome::HttpError)
        return;

    // Without a window there is nowhere to attach the sheet, but the sign-in is still cancelled.
    if (OLWindow* parent = window()) {
        presentErrorAsSheet(
            {.errorDescription = explanationOf(result), .domain = u"OLBrowserError"_s, .code = result.errorCode},
            parent);
    }
    // Stays last, because cancelling can release this controller.
    cancelSSO();
}

} // namespace ol
