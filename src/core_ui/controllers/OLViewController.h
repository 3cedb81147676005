#pragma once

#include "core_ui/bindings/Binder.h"
#include "foundation/Observable.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ol {

class OLWindow;

/// Owns one view, which it loads on first use and deletes late when it is released itself.
/// The view outlives any widget that it was put into, so its outlets stay good for as long as the controller.
///
///     QWidget* loadView() override
///     {
///         m_view = std::make_unique<ui::OLAboutView>();
///         return m_view->root;
///     }
class OLViewController : public Binder {
public:
    OLViewController();
    ~OLViewController() override;

    /// The controller whose view is `view`, or null.
    static std::shared_ptr<OLViewController> of(const QWidget* view);

    QWidget* view();
    bool isViewLoaded() const { return m_root != nullptr; }
    /// From `viewWillAppear` until `viewWillDisappear`.
    bool isViewOnDisplay() const { return m_onDisplay; }
    /// Null while the view is not loaded, is in no window, or is on a page that is not on display.
    OLWindow* window() const;
    /// Takes the view out of the widget that holds it. The controller keeps it.
    void removeViewFromSuperview();

    /// A container window shows this as its own title.
    void setTitle(const QString& title) { m_title.set(title); }
    QString title() const { return m_title.get(); }

    /// Holds `child`. Where its view goes is up to the caller.
    void addChildViewController(std::shared_ptr<OLViewController> child);
    /// Has the parent let go of this controller, and takes the view out of its place.
    void removeFromParentViewController();
    void removeAllChildViewControllers();
    const std::vector<std::shared_ptr<OLViewController>>& childViewControllers() const { return m_children; }
    std::shared_ptr<OLViewController> parentViewController() const;

protected:
    /// Makes the view and returns its root. The default is an empty widget.
    virtual QWidget* loadView();
    virtual void viewDidLoad() {}

    // Minimising the window calls none of these.
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

private:
    class ViewWatcher;

    void setOnDisplay(bool onDisplay);

    QPointer<QWidget> m_root;
    std::unique_ptr<ViewWatcher> m_watcher;
    bool m_onDisplay = false;
    Observable<QString> m_title;
    QPointer<OLViewController> m_parent;
    std::vector<std::shared_ptr<OLViewController>> m_children;
};

} // namespace ol
