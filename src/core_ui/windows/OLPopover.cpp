/*
 * Takes a popover from being shown to being closed. Showing creates a window, lends it the
 * content's view and makes the popover hold itself. From then on the window's signals drive the
 * rest, so `close` only has to close the window, and `windowDidClose` does the teardown.
 */
#include "core_ui/windows/OLPopover.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/PopoverWindow.h"

namespace ol {

OLPopover::OLPopover(std::shared_ptr<OLViewController> content, Behavior behavior)
    : m_content(std::move(content))
    , m_behavior(behavior)
{
}

OLPopover::~OLPopover() = default;

void OLPopover::setContentViewController(std::shared_ptr<OLViewController> content)
{
    // Keeps the old controller alive until the window has let go of its view.
    const auto former = std::exchange(m_content, std::move(content));
    if (m_window)
        m_window->setContent(m_content ? m_content->view() : nullptr);
}

void OLPopover::showRelativeToRect(const QRect& rect, QWidget* view, Qt::Edge preferredEdge)
{
    if (!m_content || !view || !view->isVisible())
        return;

    // `close` drops `m_instance`, which may be the last hold on this object.
    const auto self = sharedFrom(this);
    if (m_window && m_window->parentWidget() != view->window())
        close();
    if (m_window) {
        m_window->pointAt(rect, view, preferredEdge);
        return;
    }

    m_instance = self;
    m_window = new PopoverWindow(m_behavior == Behavior::Transient);
    connect(m_window, &OLWindow::willClose, this, [this] { tellDelegate(&OLPopoverDelegate::popoverWillClose); });
    connect(m_window, &OLWindow::didClose, this, &OLPopover::windowDidClose);
    m_window->setContent(m_content->view());

    // The delegate, and the view as it appears, may close it at once.
    tellDelegate(&OLPopoverDelegate::popoverWillShow);
    if (!m_window)
        return;
    m_window->setAccessibleName(m_content->title());
    m_window->pointAt(rect, view, preferredEdge);
    m_window->orderFront();
    if (m_window)
        tellDelegate(&OLPopoverDelegate::popoverDidShow);
}

void OLPopover::close()
{
    if (m_window)
        m_window->close();
}

OLWindow* OLPopover::window() const
{
    return m_window;
}

void OLPopover::tellDelegate(void (OLPopoverDelegate::*event)(OLPopover&))
{
    if (const auto delegate = m_delegate.lock())
        (*delegate.*event)(*this);
}

void OLPopover::windowDidClose()
{
    const auto self = std::exchange(m_instance, nullptr);
    // Cleared before the delegate hears of it, so that it can show the popover again from
    // `popoverDidClose`.
    PopoverWindow* window = std::exchange(m_window, nullptr);
    // A widget deletes its children, so the view has to leave first.
    window->setContent(nullptr);
    window->deleteLater();
    tellDelegate(&OLPopoverDelegate::popoverDidClose);
}

} // namespace ol
