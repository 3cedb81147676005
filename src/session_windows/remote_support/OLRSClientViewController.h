#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "session_windows/remote_support/OLRSContentController.h"

#include <QPointer>

#include <memory>

namespace ol {

class OLTabView;

namespace ui {
struct OLRSClientView;
}

class OLRSClientViewDelegate {
public:
    virtual ~OLRSClientViewDelegate() = default;

    /// The tab has a screen to show.
    virtual void clientSessionDidTriggered() = 0;
    /// It has none any more.
    virtual void switchToWebView() = 0;
};

/// The tab of the support window that shows the partner's screen.
class OLRSClientViewController : public OLViewController {
public:
    /// Starts with a content controller of its own if the view model can start remote control.
    OLRSClientViewController(std::shared_ptr<OLRSScreenModuleViewModel> viewModel,
                             const RemoteSupportServices& services);
    ~OLRSClientViewController() override;

    std::shared_ptr<OLRSContentController> contentController() const { return m_contentController(); }
    /// Shows its screen in place of the former one's, whose session ends unless it has another owner. May be null.
    void setContentController(std::shared_ptr<OLRSContentController> controller);
    bool isSessionRunning() const;

    /// `tabView` has brought this tab forward.
    void didSelect(OLTabView* tabView);
    void popOutRemoteControlSession() { popoutClientView(); }

    std::weak_ptr<OLRSClientViewDelegate> delegate;
    /// While it is set the screen does not pop out. Each change of content clears it.
    Observable<bool> showingWaitingRoom;

protected:
    void didConstruct() override;
    QWidget* loadView() override;

private:
    std::shared_ptr<OLClientWindowContent> content() const;
    void showContent(const std::shared_ptr<OLClientWindowContent>& content);
    void closeConnection();
    void popoutClientView();

    const std::shared_ptr<OLRSScreenModuleViewModel> m_screenModuleViewModel;
    std::unique_ptr<ui::OLRSClientView> m_view;
    QPointer<OLTabView> m_tabView;

    Observable<std::shared_ptr<OLRSContentController>> m_contentController;
    std::shared_ptr<OLClientWindowContent> m_shownContent;
    std::weak_ptr<OLRSContentController> m_ownerOfShownContent;
};

} // namespace ol
