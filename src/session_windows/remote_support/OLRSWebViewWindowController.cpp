#include "session_windows/remote_support/OLRSWebViewWindowController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "session_windows/file_transfer/OLFileTransferUIController.h"
#include "session_windows/remote_support/RemoteSupportTexts.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/message_boxes/OLAlert.h"
#include "ui_base/web/WebView.h"

#include <utility>

namespace ol {

using namespace L10nGlobal;

namespace {

constexpr int WebPageItem = 0;
constexpr int RemoteScreenItem = 1;

constexpr QSize InitialSize{1180, 640};
constexpr QSize MinimumPageSize{520, 360};
constexpr int MinimumChatWidth = 220;

} // namespace

namespace ui {

struct OLRSWebViewWindow {
    OLTabBarView* tabBarView = named(new OLTabBarView, IDS_RS_TABS);
    QLabel* microphoneStatusLabel = caption();
    QToolButton* microphoneButton = iconButton(u"mic"_s, IDS_RS_MICROPHONE);
    QToolButton* voipPreferenceButton = iconButton(u"headset_mic"_s, IDS_RS_VOICE_PREFERENCES);
    QPushButton* fileTransferButton = accentButton(IDS_FTRANS, u"swap_horiz"_s);

    WebView* webView = new WebView;
    QWidget* nativeTab = new QWidget;
    OLTabView* tabView = withMinimumSize(new OLTabView{{u"page"_s, webView}, {u"screen"_s, nativeTab}},
                                         MinimumPageSize.width(), MinimumPageSize.height());
    WebView* chatWebView = withMinimumSize(new WebView, MinimumChatWidth, 0);

    QWidget* root =
        Column{
            TopBar{trailing(tabBarView), stretch, microphoneStatusLabel, microphoneButton, voipPreferenceButton,
                   fileTransferButton}
                .margins(Gap::Small, Gap::None, Gap::Large, Gap::None)
                .height(Metric::ToolbarHeight),
            grow(Split{grow(tabView), chatWebView}.sizes(
                {InitialSize.width() - Metric::WidgetPanelWidth, Metric::WidgetPanelWidth})),
        }
            .gap(Gap::None)
            .background(ColorRole::Window);
};

} // namespace ui

OLRSWebViewWindowController::OLRSWebViewWindowController(std::shared_ptr<OLRSWindowViewModel> viewModel,
                                                         RemoteSupportServices services,
                                                         std::shared_ptr<OLPreferencesMediator> preferencesMediator)
    : OLWebViewWindowController(viewModel->mainWebViewDataSource)
    , m_viewModel(std::move(viewModel))
    , m_services(std::move(services))
    , m_preferencesMediator(std::move(preferencesMediator))
    , m_chatWebViewController(make<OLWebViewController>())
    , m_localVoIPResultHandler(m_services.messageBoxFactory)
{
    m_chatWebViewController->setWebViewDataSource(m_viewModel->chatWebViewDataSource);
}

OLRSWebViewWindowController::~OLRSWebViewWindowController() = default;

void OLRSWebViewWindowController::didConstruct()
{
    if (m_viewModel->ftModuleViewModel)
        m_viewModel->ftModuleViewModel->delegate = weakFrom(this);
    if (m_viewModel->screenModuleViewModel)
        m_viewModel->screenModuleViewModel->delegate = weakFrom(this);
    m_viewModel->delegate = weakFrom(this);
}

QWidget* OLRSWebViewWindowController::loadWindow()
{
    window()->setTitle(IDS_RS_WINDOW_TITLE);
    m_view = std::make_unique<ui::OLRSWebViewWindow>();
    // The host's pages are made for a light ground.
    Theme::setAppearance(window(), Appearance::Light);
    webViewController()->setWebView(m_view->webView);
    return m_view->root;
}

void OLRSWebViewWindowController::windowDidLoad()
{
    OLWebViewWindowController::windowDidLoad();
    m_chatWebViewController->setWebView(m_view->chatWebView);
    bindVisible(m_view->chatWebView, m_viewModel->chatWebViewDataSource != nullptr);
    setUpButtons();
    setUpTabs();
    window()->setContentSize(InitialSize);
}

void OLRSWebViewWindowController::setUpButtons()
{
    bindIcon(m_view->microphoneButton, [this] { return microphoneButtonImage(); });
    bindText(m_view->microphoneStatusLabel, [this] { return microphoneStatusLabelText(); });
    bindEnabled(m_view->microphoneButton, m_viewModel->localVoipViewModel != nullptr);
    bindEnabled(m_view->fileTransferButton, m_viewModel->ftModuleViewModel != nullptr);

    onClick(m_view->microphoneButton, &OLRSWebViewWindowController::microphoneClicked);
    onClick(m_view->voipPreferenceButton, &OLRSWebViewWindowController::voipPreferenceClicked);
    onClick(m_view->fileTransferButton, &OLRSWebViewWindowController::fileTransferClicked);
}

void OLRSWebViewWindowController::setUpTabs()
{
    const auto screenModule = m_viewModel->screenModuleViewModel;
    if (screenModule && screenModule->showRemoteControlDirectly)
        screenModule->triggerRemoteControlSession();

    for (const OLRSTabInfo& tab : std::as_const(m_viewModel->tabInfos)) {
        m_view->tabBarView->addTabItem(tab.title, tab.identifier);
        if (screenModule && tab.isNative && tab.tabType == OLRSTabType::RemoteControl)
            createNativeTab();
    }

    m_view->tabBarView->setDelegate(weakFrom(this));
    on(m_view->tabView, &OLTabView::didSelectItem, [this] {
        if (m_clientViewTabController && m_view->tabView->selectedIndex() == RemoteScreenItem)
            m_clientViewTabController->didSelect(m_view->tabView);
    });

    if (screenModule && screenModule->showRemoteControlDirectly)
        remoteControlTriggered();
}

void OLRSWebViewWindowController::createNativeTab()
{
    m_clientViewTabController = make<OLRSClientViewController>(m_viewModel->screenModuleViewModel, m_services);
    m_clientViewTabController->delegate = weakFrom(this);
    replaceSubview(m_view->nativeTab, m_clientViewTabController->view());
}

void OLRSWebViewWindowController::showWebViewWindow()
{
    // A closed window has ended its part of the session, and would not do so a second time.
    if (m_isClosing)
        return;
    showWindow();
    Application::activate();
}

void OLRSWebViewWindowController::closeWindow()
{
    const auto self = sharedFrom(this);
    if (m_fileTransferUIController)
        m_fileTransferUIController->closeFileTransfer();
    m_sessionCloseSource = CloseSource::Program;
    close();
}

void OLRSWebViewWindowController::windowWillClose()
{
    if (std::exchange(m_isClosing, true))
        return;

    // Read first: a host that hears of the user's close may answer it with `closeWindow`.
    const CloseSource source = m_sessionCloseSource;
    if (m_viewModel->screenModuleViewModel)
        m_viewModel->screenModuleViewModel->delegate.reset();
    m_chatWebViewController->windowWillClose();

    if (const auto controller = contentController()) {
        if (source == CloseSource::Program && m_shouldPopoutClientWindow)
            m_clientViewTabController->popOutRemoteControlSession();
        else
            controller->closeSession();
    }
    OLWebViewWindowController::windowWillClose();
}

std::shared_ptr<OLRSContentController> OLRSWebViewWindowController::contentController() const
{
    return m_clientViewTabController ? m_clientViewTabController->contentController() : nullptr;
}

void OLRSWebViewWindowController::setContentController(std::shared_ptr<OLRSContentController> controller)
{
    window();
    m_shouldPopoutClientWindow = controller != nullptr;
    if (const auto tab = m_clientViewTabController)
        tab->setContentController(std::move(controller));
}

void OLRSWebViewWindowController::showFileTransferWindow()
{
    if (!m_viewModel->ftModuleViewModel)
        return;
    if (!m_fileTransferUIController) {
        m_fileTransferUIController =
            make<OLFileTransferUIController>(m_viewModel->ftModuleViewModel->startupFTFactory,
                                             m_services.messageBoxFactory, m_services.accountPictureLoaderFactory);
    }
    m_fileTransferUIController->showFileTransfer();
}

void OLRSWebViewWindowController::displayError(const Error& error)
{
    if (isWindowLoaded() && !m_isClosing)
        presentErrorAsSheet(error, window());
}

void OLRSWebViewWindowController::remoteControlTriggered()
{
    if (m_view)
        m_view->tabBarView->selectItemWithIdentifier(m_viewModel->tabIdentifierRemoteControl);
}

void OLRSWebViewWindowController::switchToWebView()
{
    if (m_view) {
        // The screen can end while another tab is in front.
        m_view->tabBarView->markItemWithIdentifier(m_viewModel->tabIdentifierRemoteControl);
        switchWebViewToTabWithIdentifier(m_viewModel->tabIdentifierRemoteControl);
        m_view->tabView->selectItemAtIndex(WebPageItem);
    }
    if (const auto screenModule = m_viewModel->screenModuleViewModel)
        screenModule->remoteScreenDidClose();
}

void OLRSWebViewWindowController::tabBarViewDidSelectTab(OLTabBarView*, const QString& identifier)
{
    const auto controller = identifier == m_viewModel->tabIdentifierRemoteControl ? contentController() : nullptr;
    if (controller && controller->isSessionRunning()) {
        m_view->tabView->selectItemAtIndex(RemoteScreenItem);
        return;
    }

    switchWebViewToTabWithIdentifier(identifier);
    m_view->tabView->selectItemAtIndex(WebPageItem);
    if (controller)
        controller->showPopupWindow();
}

void OLRSWebViewWindowController::switchWebViewToTabWithIdentifier(const QString& identifier)
{
    if (webViewController()->isLoading())
        m_cachedWebTabIdentifier = identifier;
    else if (!identifier.isEmpty())
        webViewController()->callFunction(m_viewModel->javaScriptMethodSwitchTab, {identifier});
}

void OLRSWebViewWindowController::webViewFinishedLoading(WebView*)
{
    // Cleared first, so that it can go back to waiting if the page is loading again.
    if (const auto identifier = std::exchange(m_cachedWebTabIdentifier, std::nullopt))
        switchWebViewToTabWithIdentifier(*identifier);
}

OLMicrophoneState OLRSWebViewWindowController::microphoneState() const
{
    const auto& voip = m_viewModel->localVoipViewModel;
    return voip ? voip->microphoneState() : OLMicrophoneState::Unavailable;
}

QIcon OLRSWebViewWindowController::microphoneButtonImage() const
{
    switch (microphoneState()) {
    case OLMicrophoneState::On:
        return icon(u"remotesupport/buttons/microphone-on"_s);
    case OLMicrophoneState::Off:
        return icon(u"remotesupport/buttons/microphone-muted"_s);
    default:
        return icon(u"remotesupport/buttons/microphone-disabled"_s);
    }
}

QString OLRSWebViewWindowController::microphoneStatusLabelText() const
{
    switch (microphoneState()) {
    case OLMicrophoneState::On:
        return IDS_AUDIO_LABEL_ON;
    case OLMicrophoneState::Off:
        return IDS_AUDIO_LABEL_MUTED;
    default:
        return IDS_AUDIO_LABEL_UNAVAILABLE;
    }
}

void OLRSWebViewWindowController::microphoneClicked()
{
    m_viewModel->localVoipViewModel->toggleMicrophone(
        weakCallback(this, [this](OLLocalVoipResult result) { m_localVoIPResultHandler.handleResult(result); }));
}

void OLRSWebViewWindowController::voipPreferenceClicked()
{
    if (m_preferencesMediator)
        m_preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::Voice);
    m_viewModel->reportVoipPreferenceClicked();
}

void OLRSWebViewWindowController::fileTransferClicked()
{
    m_viewModel->ftModuleViewModel->triggerFileTransferSession();
}

} // namespace ol
