#pragma once

#include "session_base/client_window/OLClientWindowContent.h"
#include "session_base/screen/OLClientView.h"

#include <memory>

class QScrollArea;

namespace ol {

/// Client-window content that shows a remote screen and its cursor, and takes no input.
///
/// To put something beside the screen, override `loadView` and arrange what this one returns.
class OLClientViewBaseController : public OLClientWindowContent, public OLClientWindowToolbarDelegate {
public:
    OLClientViewBaseController(std::shared_ptr<OLRemoteCursorViewModel> remoteCursorViewModel,
                               std::shared_ptr<OLRemoteScreenViewModel> remoteScreenViewModel);
    ~OLClientViewBaseController() override;

    /// Both are null until the view has loaded.
    OLClientView* clientView() const { return m_clientView; }
    QScrollArea* scrollView() const { return m_scrollView; }
    const std::shared_ptr<OLRemoteScreenViewModel>& remoteScreenViewModel() const { return m_screen; }

    /// Set both before the content goes into a window: in `didConstruct`.
    void setToolbarController(std::shared_ptr<OLClientWindowToolbarController> controller);
    void setHasToolbar(bool hasToolbar) { m_hasToolbar = hasToolbar; }
    bool hasToolbar() const { return m_hasToolbar; }
    std::shared_ptr<OLClientWindowToolbarController> toolbarController() const override;
    /// Does nothing: the base has no items of its own.
    void toolbarClicked(const ToolbarSender&) override {}

    /// Closes the window as the user would, so it asks whether to leave.
    void closeView();
    /// Has a client window take the shape that the content would like now.
    void invalidateViewFrame();

    QWidget* viewInitialFirstResponder() override;
    QSize contentSizeForAvailableSize(QSize available) const override;
    QSizeF maximumSize() const override;
    QSizeF contentAspectRatio() const override;

protected:
    QWidget* loadView() override;
    /// `remoteOriginalSize` has changed while the view is loaded.
    virtual void observeRemoteDesktopSize();

private:
    QSize remoteSize() const;

    const std::shared_ptr<OLRemoteCursorViewModel> m_cursor;
    const std::shared_ptr<OLRemoteScreenViewModel> m_screen;
    std::shared_ptr<OLClientWindowToolbarController> m_toolbarController;
    bool m_hasToolbar = false;
    OLClientView* m_clientView = nullptr;
    QScrollArea* m_scrollView = nullptr;
};

} // namespace ol
