#include "main_window_pages/chat/OLMainWindowChatViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/sidebar/OLSidebarItem.h"
#include "core_ui/sidebar/OLSidebarSelectionMediator.h"
#include "core_ui/theme/Theme.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/web_chat/WebChatHost.h"
#include "foundation/Strings.h"
#include "main_window_pages/chat/ChatPageTexts.h"
#include "ui_base/web/OLWebViewController.h"
#include "ui_base/web/WebView.h"

#include <QEvent>

namespace ol {

namespace ui {

struct OLMainWindowChatView {
    WebView* chatWebView = named(new WebView, L10nGlobal::IDS_CHAT);
};

} // namespace ui

namespace {

class OLMainWindowChatViewController final : public OLSidebarItem,
                                             public OLSidebarItemPlaceholderCustomizationProvider,
                                             public WebChatHost,
                                             public OLWebChatStartupDelegate {
public:
    OLMainWindowChatViewController(std::shared_ptr<OLWebChatStartupViewModel> startupViewModel,
                                   std::shared_ptr<OLUnreadChatMessageCountViewModel> unreadCountViewModel,
                                   const OLMainWindowChatViewControllerFactory::Inputs& inputs)
        : OLSidebarItem({
            .title = L10nGlobal::IDS_CHAT,
            .identifier = OLMainWindowTabIdentifierChat,
            .sortOrder = 500,
            .image = icon(u"chat_24"_s),
            .canShowView = [this] { return m_webChatViewModel() && m_webChatViewModel()->canChat(); },
            .badgeText = unreadCountViewModel->unreadChatMessagesCountString,
        })
        , WebChatHost(inputs.invitationFactory)
        , m_webChatStartupViewModel(std::move(startupViewModel))
        , m_unreadChatMessageCountViewModel(std::move(unreadCountViewModel))
        , m_sidebarSelectionMediator(inputs.sidebarSelectionMediator)
    {
    }

    OLSidebarItemPlaceholderCustomization sidebarItemPlaceholderCustomization() const override
    {
        return {.noAccountTitle = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_CHAT_TITLE,
                .noAccountText = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_CHAT,
                .noAccountImage = icon(u"placeholders/chat"_s)};
    }

    void sidebarItemTabDidShow() override
    {
        // First, so that the chat never hears of a key window that has stopped being one.
        if (const OLWindow* parent = OLWindow::of(view()))
            m_windowIsKey.set(parent->isKeyWindow());
        m_tabShown.set(true);
    }

    void sidebarItemTabWillHide() override { m_tabShown.set(false); }

    void chatDidStartWithWebChatViewModel(std::shared_ptr<OLWebChatViewModel> chat,
                                          std::shared_ptr<OLWebChatInformUserViewModel> informUserViewModel) override
    {
        m_informUserViewModel = std::move(informUserViewModel);
        if (m_informUserViewModel)
            m_informUserViewModel->delegate = weakFrom(this);
        if (chat)
            chat->delegate = weakFrom(this);
        m_webViewController->setWebViewDataSource(chat ? chat->webViewDataSource : nullptr);
        m_webChatViewModel.set(std::move(chat));
    }

    void navigateToChat() override
    {
        m_sidebarSelectionMediator->selectSidebarItemWithIdentifier(sidebarItemData().identifier);
    }

    // A chat that is one page among others neither raises nor closes the main window.
    void bringWindowToFront() override {}
    void closeChat() override {}

private:
    void didConstruct() override
    {
        OLSidebarItem::didConstruct();
        on(Application::shared(), &Application::windowDidBecomeKey,
           [this](OLWindow* window) { windowDidChangeKey(window, true); });
        on(Application::shared(), &Application::windowDidResignKey,
           [this](OLWindow* window) { windowDidChangeKey(window, false); });
        observeChanges(this, &OLMainWindowChatViewController::chatIsActive, [this](bool isActive, bool wasActive) {
            if (const auto chat = m_webChatViewModel(); chat && isActive != wasActive)
                chat->windowDidChangeKey(isActive);
        });

        m_webChatStartupViewModel->delegate = weakFrom(this);
        m_webChatStartupViewModel->registerChatListener();
        m_webChatStartupViewModel->triggerChat();
    }

    QWidget* loadView() override
    {
        const ui::OLMainWindowChatView view;
        m_webViewController->setWebView(view.chatWebView);
        return view.chatWebView;
    }

    void viewDidLoad() override
    {
        m_effectiveAppearance.set(Theme::appearanceOf(view()));
        view()->installEventFilter(this);

        // Following the chat as well tells one that starts late which appearance it has.
        observe(
            this, [this] { return std::pair(m_webChatViewModel(), m_effectiveAppearance()); },
            [](const auto& state) {
                if (const auto& [chat, appearance] = state; chat)
                    chat->windowDidChangeEffectiveAppearance(appearance == Appearance::Dark);
            });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            if (const Appearance appearance = Theme::appearanceOf(view()); appearance != m_effectiveAppearance())
                m_effectiveAppearance.set(appearance);
        }
        return OLSidebarItem::eventFilter(watched, event);
    }

    void windowDidChangeKey(const OLWindow* changed, bool isKey)
    {
        if (isViewLoaded() && changed == OLWindow::of(view()))
            m_windowIsKey.set(isKey);
    }

    bool chatIsActive() const { return m_tabShown() && m_windowIsKey(); }
    QWidget* chatWindow() override { return window(); }

    const std::shared_ptr<OLWebChatStartupViewModel> m_webChatStartupViewModel;
    const std::shared_ptr<OLUnreadChatMessageCountViewModel> m_unreadChatMessageCountViewModel;
    const std::shared_ptr<OLSidebarSelectionMediator> m_sidebarSelectionMediator;
    const std::shared_ptr<OLWebViewController> m_webViewController = make<OLWebViewController>();
    Observable<std::shared_ptr<OLWebChatViewModel>> m_webChatViewModel;
    std::shared_ptr<OLWebChatInformUserViewModel> m_informUserViewModel;
    Observable<bool> m_tabShown;
    Observable<bool> m_windowIsKey;
    Observable<Appearance> m_effectiveAppearance;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowChatViewControllerFactory::newSidebarItemViewController()
{
    auto startup = m_inputs.viewModel.webChatStartupViewModelFactory.newWebChatStartupViewModel();
    auto unreadCount = m_inputs.viewModel.unreadChatMessageCountViewModelFactory.newUnreadChatMessageCountViewModel();
    if (!startup || !unreadCount)
        return nullptr;
    return make<OLMainWindowChatViewController>(std::move(startup), std::move(unreadCount), m_inputs);
}

} // namespace ol
