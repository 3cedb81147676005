#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace ol {

class OLLocalVoIPViewModel;
class OLRSFiletransferModuleViewModel;
class OLRSScreenModuleViewModel;
class OLWebViewDataSource;

enum class OLRSTabType { WebPage = 0, RemoteControl = 1 };

struct OLRSTabInfo {
    QString title;
    QString identifier;
    /// Whether the window has a view of its own for the tab, besides the web page's.
    bool isNative = false;
    OLRSTabType tabType = OLRSTabType::WebPage;
};

class OLRSWindowDelegate {
public:
    virtual ~OLRSWindowDelegate() = default;

    virtual void showWebViewWindow() = 0;
};

/// The window of a support session. Fill it in before reporting it as ready; it is read once.
class OLRSWindowViewModel {
public:
    virtual ~OLRSWindowViewModel() = default;

    virtual void reportVoipPreferenceClicked() = 0;

    /// Its `windowWillClose` is how the host hears that the window closes.
    std::shared_ptr<OLWebViewDataSource> mainWebViewDataSource;
    QList<OLRSTabInfo> tabInfos;
    QString tabIdentifierRemoteControl;
    /// The function of the main page that is called with a tab's identifier.
    QString javaScriptMethodSwitchTab;

    // The window does without each of these.
    std::shared_ptr<OLWebViewDataSource> chatWebViewDataSource;
    std::shared_ptr<OLRSFiletransferModuleViewModel> ftModuleViewModel;
    std::shared_ptr<OLRSScreenModuleViewModel> screenModuleViewModel;
    std::shared_ptr<OLLocalVoIPViewModel> localVoipViewModel;

    std::weak_ptr<OLRSWindowDelegate> delegate;
};

} // namespace ol
