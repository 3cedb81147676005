#pragma once

#include "foundation/Object.h"

#include <QRect>

#include <memory>

class QWidget;

namespace ol {

class OLPopover;
class OLViewController;
class OLWindow;
class PopoverWindow;

class OLPopoverDelegate {
public:
    virtual ~OLPopoverDelegate() = default;

    virtual void popoverWillShow(OLPopover&) {}
    virtual void popoverDidShow(OLPopover&) {}
    virtual void popoverWillClose(OLPopover&) {}
    virtual void popoverDidClose(OLPopover&) {}
};

/// A bubble that points at a widget and shows a view controller, following the size of its view.
/// It holds itself while shown, and closes when that widget leaves the display.
class OLPopover : public Object {
public:
    enum class Behavior {
        Persistent = 0, ///< Stays until it is told to close.
        Transient = 1,  ///< A click outside, or Escape, closes it too.
    };

    explicit OLPopover(std::shared_ptr<OLViewController> content = nullptr, Behavior behavior = Behavior::Transient);
    ~OLPopover() override;

    void setContentViewController(std::shared_ptr<OLViewController> content);
    std::shared_ptr<OLViewController> contentViewController() const { return m_content; }
    /// Takes effect when it is next shown.
    void setBehavior(Behavior behavior) { m_behavior = behavior; }
    Behavior behavior() const { return m_behavior; }
    void setDelegate(std::weak_ptr<OLPopoverDelegate> delegate) { m_delegate = std::move(delegate); }

    /// Shows it on the `preferredEdge` side of `rect` (in `view`; a null one means all of it), or on another
    /// side where that has no room. Moves it if already shown. Does nothing while `view` is not on display.
    void showRelativeToRect(const QRect& rect, QWidget* view, Qt::Edge preferredEdge);
    void close();
    bool isShown() const { return m_instance != nullptr; }
    /// Null unless shown. Closing this window closes the popover.
    OLWindow* window() const;

private:
    void tellDelegate(void (OLPopoverDelegate::*event)(OLPopover&));
    void windowDidClose();

    std::shared_ptr<OLViewController> m_content;
    Behavior m_behavior;
    std::weak_ptr<OLPopoverDelegate> m_delegate;
    PopoverWindow* m_window = nullptr;
    std::shared_ptr<OLPopover> m_instance;
};

} // namespace ol
