/*
 * Loads a controller's view on first use, ties the two together and keeps the tree of child
 * controllers. The view carries a property that leads back to its controller, and an event filter
 * on it turns showing and hiding into the appear and disappear hooks. Parents own their children
 * through `m_children`, while `m_parent` only points back. The controller also disposes of its
 * view when it is destroyed.
 */
#include "core_ui/controllers/OLViewController.h"

#include "core_ui/windows/OLWindow.h"

#include <QEvent>

namespace ol {
namespace {

constexpr char controllerProperty[] = "olViewController";

} // namespace

/// Tells the controller when its view comes and goes, and saves the view from a parent that is being deleted.
class OLViewController::ViewWatcher : public QObject {
public:
    ViewWatcher(OLViewController* controller, QWidget* view)
        : m_controller(controller)
        , m_view(view)
    {
        view->installEventFilter(this);
        watchParent();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ParentChange) {
            // The view has a new parent or none, so the watch has to move with it.
            watchParent();
        } else if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous()) {
            // Spontaneous events come from the window system, as when a window is minimized, and
            // do not count as leaving the display.
            if (const auto controller = sharedFrom(m_controller))
                controller->setOnDisplay(type == QEvent::Show);
        }
        return false;
    }

private:
    void watchParent()
    {
        // Otherwise the end of a former parent would pull the view out of its present one.
        disconnect(m_parentConnection);
        // A widget announces its end before it deletes its children.
        if (const QWidget* parent = m_view->parentWidget()) {
            m_parentConnection = connect(parent, &QObject::destroyed, this, [view = m_view] {
                if (view)
                    view->setParent(nullptr);
            });
        }
    }

    OLViewController* const m_controller;
    const QPointer<QWidget> m_view;
    QMetaObject::Connection m_parentConnection;
};

OLViewController::OLViewController() = default;

OLViewController::~OLViewController()
{
    // The watcher goes first, so that hiding the view below calls no hooks on a controller that is
    // half destroyed.
    m_watcher.reset();
    if (!m_root)
        return;

    // The widget lives on until the event loop deletes it; with the property still set, `of` would
    // follow a pointer to a dead controller.
    m_root->setProperty(controllerProperty, {});
    m_root->hide();
    m_root->deleteLater();
}

std::shared_ptr<OLViewController> OLViewController::of(const QWidget* view)
{
    auto* owner = view ? view->property(controllerProperty).value<QObject*>() : nullptr;
    // `view` stores the controller's own `this` in the property, which is what makes the static
    // cast valid.
    return owner ? sharedFrom(static_cast<OLViewController*>(owner)) : nullptr;
}

QWidget* OLViewController::view()
{
    if (m_root)
        return m_root;

    const auto self = sharedFrom(this);
    QWidget* root = loadView();
    // Set before `viewDidLoad`, so that the hook can call `view` without loading again. `loadView`
    // itself must not call `view`, since it would recurse.
    m_root = root;
    root->setProperty(controllerProperty, QVariant::fromValue<QObject*>(this));
    m_watcher = std::make_unique<ViewWatcher>(this, root);
    viewDidLoad();
    return root;
}

QWidget* OLViewController::loadView()
{
    return new QWidget;
}

OLWindow* OLViewController::window() const
{
    // A widget that was only just added counts as hidden too, but not as hidden on purpose.
    for (const QWidget* widget = m_root; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        // The loop stops below the window, so a hidden window is still returned; only a hidden
        // view or container inside it gives null.
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return nullptr;
    }
    return OLWindow::of(m_root);
}

void OLViewController::removeViewFromSuperview()
{
    if (m_root)
        m_root->setParent(nullptr);
}

void OLViewController::addChildViewController(std::shared_ptr<OLViewController> child)
{
    if (!child || child->m_parent == this)
        return;
    // A child has one parent at a time. The `child` argument keeps it alive while the former
    // parent lets go.
    if (const auto formerParent = child->parentViewController())
        std::erase(formerParent->m_children, child);

    child->m_parent = this;
    m_children.push_back(std::move(child));
}

void OLViewController::removeFromParentViewController()
{
    // The parent may hold the last reference, which the erase below would drop in the middle of
    // this method.
    const auto self = sharedFrom(this);
    removeViewFromSuperview();
    if (const auto parent = parentViewController())
        std::erase(parent->m_children, self);
    m_parent = nullptr;
}

void OLViewController::removeAllChildViewControllers()
{
    // The list is emptied first, because each child erases itself from its parent's `m_children`,
    // which would upset a loop over that same list.
    for (const auto& child : std::exchange(m_children, {}))
        child->removeFromParentViewController();
}

std::shared_ptr<OLViewController> OLViewController::parentViewController() const
{
    return m_parent ? sharedFrom(m_parent.data()) : nullptr;
}

void OLViewController::setOnDisplay(bool onDisplay)
{
    if (m_onDisplay == onDisplay)
        return;

    // Recorded before the hooks, so that a hook that shows or hides the view is compared with the
    // new state. Repeated events of one kind stop at the test above, which keeps the hooks
    // alternating.
    m_onDisplay = onDisplay;
    if (onDisplay) {
        viewWillAppear();
        viewDidAppear();
    } else {
        viewWillDisappear();
        viewDidDisappear();
    }
}

} // namespace ol
