#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/desktop/Timer.h"
#include "view_models/dialogs/creative/OLCreativeViewModel.h"
#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"

#include <memory>

namespace ol {

class WebView;
struct WebLink;
struct WebLoadResult;

/// A marketing message. Asking for its `window()` starts the load, and it shows itself once the page is there.
class OLCreativeWindowController final : public OLWindowController, public OLCreativeDelegate {
public:
    OLCreativeWindowController(std::shared_ptr<OLCreativeViewModel> viewModel,
                               std::shared_ptr<OLBlockRemoteInputViewModel> blockRemoteInputViewModel,
                               std::weak_ptr<OLWindowController> mainWindowController);

    void closeCreative() override { close(); }
    void close() override;

private:
    void didConstruct() override { m_viewModel->delegate = weakFrom(this); }
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void closeForUser() override { close(); }
    void cancelOperation() override { close(); }
    void windowWillClose() override;

    bool handleLink(const WebLink& link);
    void didEndLoading(const WebLoadResult& result);
    void pageDidLoad();
    void present();

    const std::shared_ptr<OLCreativeViewModel> m_viewModel;
    const std::shared_ptr<OLBlockRemoteInputViewModel> m_blockRemoteInputViewModel;
    const std::weak_ptr<OLWindowController> m_mainWindowController;
    WebView* m_webView = nullptr;
    Timer m_timer;
    bool m_wasPresented = false;
    bool m_wasClosed = false;
};

} // namespace ol
