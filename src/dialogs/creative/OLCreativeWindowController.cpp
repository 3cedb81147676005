#include "dialogs/creative/OLCreativeWindowController.h"

#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "ui_base/web/WebView.h"

namespace ol {

namespace {

constexpr QSize freeStandingSize(600, 400);
constexpr QSize sizeInMainWindow(445, 380);

bool isSuccess(int httpStatus)
{
    return httpStatus >= 200 && httpStatus <= 399;
}

} // namespace

OLCreativeWindowController::OLCreativeWindowController(
    std::shared_ptr<OLCreativeViewModel> viewModel,
    std::shared_ptr<OLBlockRemoteInputViewModel> blockRemoteInputViewModel,
    std::weak_ptr<OLWindowController> mainWindowController)
    : m_viewModel(std::move(viewModel))
    , m_blockRemoteInputViewModel(std::move(blockRemoteInputViewModel))
    , m_mainWindowController(std::move(mainWindowController))
{
}

void OLCreativeWindowController::close()
{
    m_wasClosed = true;
    window()->closeWithResult(DialogResult::OK);
}

QWidget* OLCreativeWindowController::loadWindow()
{
    m_webView = new WebView;
    m_webView->handleLink = weakCallback(this, &OLCreativeWindowController::handleLink);
    m_webView->didEndLoading = weakCallback(this, &OLCreativeWindowController::didEndLoading);
    return m_webView;
}

void OLCreativeWindowController::windowDidLoad()
{
    window()->setResizable(false);
    window()->setContentSize(m_viewModel->displayInMainWindow.get() ? sizeInMainWindow : freeStandingSize);

    if (const auto url = m_viewModel->creativeURL.get(); url && !m_wasClosed)
        m_webView->load({.content = {*url}, .timeout = m_viewModel->urlTimeoutInterval.get()});
    else
        closeCreative();
}

void OLCreativeWindowController::windowWillClose()
{
    // A load that ended later would show the window and block remote input again, with nobody to undo it.
    m_wasClosed = true;
    m_webView->clear();
    m_timer.stop();
    if (m_blockRemoteInputViewModel)
        m_blockRemoteInputViewModel->unblockRemoteInput();
}

bool OLCreativeWindowController::handleLink(const WebLink& link)
{
    if (!link.url.isEmpty())
        return m_viewModel->performHTMLActionWithUrl(link.url);

    m_viewModel->didRedirect();
    return true;
}

void OLCreativeWindowController::didEndLoading(const WebLoadResult& result)
{
    if (result.outcome == WebLoadResult::Outcome::TimedOut) {
        closeCreative();
        m_viewModel->didTimeout();
    } else if (isSuccess(result.httpStatus)) {
        m_viewModel->didSucceed();
        if (!m_wasClosed)
            pageDidLoad();
    } else if (result.httpStatus != 0) {
        m_viewModel->didFailWithHttpError(result.httpStatus);
    }
}

void OLCreativeWindowController::pageDidLoad()
{
    const QString title = m_webView->title.get();
    window()->setTitle(title.isEmpty() ? QString(L10nGlobal::IDS_ORVALINK_TITLE) : title);
    if (!std::exchange(m_wasPresented, true))
        present();
}

void OLCreativeWindowController::present()
{
    if (m_blockRemoteInputViewModel && m_viewModel->shouldBlockRemoteInput.get())
        m_blockRemoteInputViewModel->blockRemoteInput(window()->windowNumber());
    if (const auto displayTime = m_viewModel->creativeDisplayTimeoutInterval.get(); displayTime.count() > 0)
        m_timer.start(this, displayTime, [this] { closeCreative(); });

    if (const auto main = m_mainWindowController.lock(); main && m_viewModel->displayInMainWindow.get())
        main->window()->olBeginSheet(sharedFrom(this));
    else
        showWindow();
}

} // namespace ol
