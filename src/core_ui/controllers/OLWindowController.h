#pragma once

#include "core_ui/bindings/Binder.h"
#include "core_ui/windows/OLWindow.h"

#include <QPointer>

#include <memory>

namespace ol {

class OLViewController;

/// Owns one window, which it loads on first use and closes when it is released itself.
///
///     QWidget* loadWindow() override
///     {
///         window()->setTitle(L10nGlobal::IDS_ABOUT);
///         m_view = std::make_unique<ui::OLAboutWindow>();
///         return m_view->root;
///     }
class OLWindowController : public Binder {
public:
    OLWindowController();
    ~OLWindowController() override;

    OLWindow* window();
    bool isWindowLoaded() const { return m_window != nullptr; }
    /// Shown and not minimised. Does not load the window.
    bool isWindowVisible() const;

    /// Shows, restores, raises and activates the window.
    virtual void showWindow();
    /// Closes without asking. Loads the window if need be, so `windowWillClose` always finds its view.
    virtual void close();

    /// `setInstance(sharedFrom(this))` keeps the controller alive until its window next closes.
    void setInstance(std::shared_ptr<OLWindowController> instance);

    /// Holds `controller` and makes its view the window's content, in place of what was there.
    void setContentViewController(std::shared_ptr<OLViewController> controller);
    std::shared_ptr<OLViewController> contentViewController() const { return m_contentViewController; }

protected:
    /// Makes the empty window. Override for an `OLMainWindow`, a panel or a class of your own.
    virtual OLWindow* createWindow();
    /// Makes the content and returns its root; `window()` can already be used.
    /// The default is the view of the content view controller.
    virtual QWidget* loadWindow();
    virtual void windowDidLoad() {}

    /// Asked only when the user closes the window.
    virtual bool windowShouldClose() { return true; }
    /// Carries out the user's close, once `windowShouldClose` has agreed.
    virtual void closeForUser();
    /// Escape, when no control wants it. By default it is the close box of a dialog or popup, and nothing elsewhere.
    virtual void cancelOperation();
    /// Once for every close, except the one that comes from this controller's release.
    virtual void windowWillClose() {}
    virtual void windowDidClose(DialogResult) {}

    virtual void windowDidBecomeKey() {}
    virtual void windowDidResignKey() {}
    virtual void windowDidMiniaturize() {}
    virtual void windowDidDeminiaturize() {}
    virtual void windowDidMove() {}
    virtual void windowDidResize() {}
    /// The user has stopped dragging the window's edge.
    virtual void windowDidEndLiveResize() {}
    virtual void windowDidChangeScreen() {}
    virtual void windowWillEnterFullScreen() {}
    virtual void windowWillExitFullScreen() {}
    virtual void windowDidEndSheet() {}

private:
    friend class OLWindow;

    void connectHooks();

    QPointer<OLWindow> m_window;
    std::shared_ptr<OLViewController> m_contentViewController;
    std::shared_ptr<OLWindowController> m_instance;
};

} // namespace ol
