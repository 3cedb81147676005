/*
 * Works out how large a window is and where it stands. `sizeToFit` brings the nested layouts up to
 * date and calls `fit`, which weighs the wanted size against the screen and the layout's minimum.
 * Centring comes after sizing, since it needs the final frame, and `movedInside` then keeps that
 * frame on the screen. Child windows are tied to their parent through `attachTo` and shifted by
 * `moveChildWindows`.
 */
#include "core_ui/windows/Application.h"
#include "core_ui/windows/Geometry.h"
#include "core_ui/windows/OLWindowPrivate.h"

#include <QScreen>

namespace ol {
namespace {

/// Room for a title bar, whose real height is not known until the window has been shown.
constexpr int titleBarAllowance = 32;

/// Innermost first, since each layout asks those inside it.
void activateLayouts(QWidget* widget)
{
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow())
            activateLayouts(child);
    }
    if (widget->layout())
        widget->layout()->activate();
}

void centerOn(QWidget* window, QPoint center, const QScreen* screen)
{
    // `move` places the corner of the frame, title bar included, so the frame is what gets
    // centred.
    QRect frame = window->frameGeometry();
    frame.moveCenter(center);
    window->move(movedInside(frame, screen->availableGeometry()).topLeft());
}

} // namespace

void OLWindow::Private::fit()
{
    const QSize room = window->screen()->availableGeometry().size() - QSize(0, titleBarAllowance);
    const QSize minimum = layout->totalMinimumSize();
    const QSize hint = layout->totalSizeHint();

    const int wantedWidth = contentSize ? contentSize->width() : contentWidth.value_or(hint.width());
    // The minimum wins over the screen: with 1200 wanted and room for 1000, a minimum of 400 gives
    // 1000, but a minimum of 1100 gives 1100.
    const int width = std::max(std::min(wantedWidth, room.width()), minimum.width());

    // Wrapped text needs more height in less width, so the width is settled first.
    int wantedHeight = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : hint.height();
    if (contentSize) {
        // `contentSize` leaves out the bars: a content height of 300 with a toolbar of 40 and a
        // footer of 30 asks for 370.
        wantedHeight = contentSize->height();
        for (const Part bar : {MenuBar, Toolbar, Footer}) {
            if (const int index = layout->indexOf(part(bar)); index >= 0)
                wantedHeight += layout->itemAt(index)->sizeHint().height();
        }
    }
    const QSize size =
        QSize(width, std::max(std::min(wantedHeight, room.height()), minimum.height())).expandedTo({1, 1});

    if (resizable) {
        window->resize(size);
        return;
    }

    // Compared before `setFixedSize`, which resizes the window at once. A visible window that has
    // grown may reach past the screen's edge and is then moved back.
    const bool changed = size != window->size();
    window->setFixedSize(size);
    if (changed && window->isVisible()) {
        const QRect frame = window->frameGeometry();
        if (const QRect inside = movedInside(frame, window->screen()->availableGeometry()); inside != frame)
            window->move(inside.topLeft());
    }
}

void OLWindow::Private::place()
{
    // A sheet is centred on its visible parent at each call. Any other window is centred only
    // until it has been moved, and `center` counts as a move.
    if (sheetParent && sheetParent->isVisible())
        centerOn(window, sheetParent->geometry().center(), sheetParent->screen());
    else if (!window->testAttribute(Qt::WA_Moved))
        window->center();
}

void OLWindow::Private::moveChildWindows(QPoint offset)
{
    // Loops over a copy, so the list may change while the children move.
    for (OLWindow* child : QList(childWindows)) {
        if (child)
            child->move(child->pos() + offset);
    }
}

void OLWindow::setResizable(bool resizable)
{
    if (m_private->resizable == resizable)
        return;

    m_private->resizable = resizable;
    if (resizable) {
        // Lifts the limits that `setFixedSize` left, which would still hold the window at its old
        // size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Without a constraint, the layout leaves the limits of a fixed window to `fit`.
    m_private->layout->setSizeConstraint(resizable ? QLayout::SetDefaultConstraint : QLayout::SetNoConstraint);

    // Some window managers offer to maximise even a window of fixed size.
    if (windowType() == Qt::Window && !windowFlags().testFlag(Qt::FramelessWindowHint)) {
        setFlag(Qt::CustomizeWindowHint, true);
        setFlag(Qt::WindowMaximizeButtonHint, resizable);
    }
}

bool OLWindow::isResizable() const
{
    return m_private->resizable;
}

void OLWindow::setContentWidth(int width)
{
    m_private->contentWidth = width;
    // `fit` prefers a content size to a width, so an earlier one has to go.
    m_private->contentSize.reset();
    if (testAttribute(Qt::WA_Resized))
        sizeToFit();
}

void OLWindow::setContentSize(QSize size)
{
    m_private->contentSize = size;
    if (content())
        sizeToFit();
}

void OLWindow::sizeToFit()
{
    // The style can change fonts and margins, so it must be applied before anything is measured.
    ensurePolished();
    activateLayouts(this);
    m_private->fit();
    // A resizable window is the user's from here on.
    if (m_private->resizable)
        m_private->contentSize.reset();
}

void OLWindow::center()
{
    centerOver(nullptr);
}

void OLWindow::centerOver(const OLWindow* window)
{
    // A resizable window that already has a size keeps it.
    if (!isVisible() && (!m_private->resizable || !testAttribute(Qt::WA_Resized)))
        sizeToFit();

    if (window && window != this && window->isOnScreen()) {
        centerOn(this, window->frameGeometry().center(), window->screen());
        return;
    }
    const OLWindow* keyWindow = Application::keyWindow();
    const QScreen* target = keyWindow && !isVisible() ? keyWindow->screen() : screen();
    centerOn(this, target->availableGeometry().center(), target);
}

void OLWindow::addChildWindow(OLWindow* child)
{
    if (!child || m_private->childWindows.contains(child))
        return;
    // Leaving the former parent first keeps the child out of two lists.
    if (auto* formerParent = qobject_cast<OLWindow*>(child->parentWidget()))
        formerParent->removeChildWindow(child);

    m_private->childWindows.removeAll(nullptr);
    m_private->childWindows.append(child);
    child->attachTo(this, child->windowFlags());
    if (isVisible())
        child->orderFront();
}

void OLWindow::removeChildWindow(OLWindow* child)
{
    // A window that is not in the list stays attached where it is.
    if (child && m_private->childWindows.removeOne(child))
        child->attachTo(nullptr, child->windowFlags());
}

void OLWindow::attachTo(OLWindow* parent, Qt::WindowFlags flags)
{
    // `setParent` hides a window, so a call that would change nothing must stop here.
    if (parent == parentWidget() && flags == windowFlags())
        return;

    // A new parent costs a widget its place and its focus.
    const std::optional<QPoint> position = testAttribute(Qt::WA_Moved) ? std::optional(pos()) : std::nullopt;
    const QPointer<QWidget> focused = focusWidget();
    setParent(parent, flags);
    if (position)
        move(*position);
    if (focused)
        focused->setFocus();
}

} // namespace ol
