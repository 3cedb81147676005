#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "core_ui/windows/OLWindowPrivate.h"

#include <QApplication>
#include <QWindow>

namespace ol {

void OLWindow::setVisible(bool visible)
{
    const auto controller = windowController();
    if (visible && !isVisible() && !Application::runsUserInterface()) {
        refuseToShow();
        return;
    }
    if (visible && !isVisible()) {
        if (m_private->state == Private::State::Closed)
            m_private->state = Private::State::Open;
        if (!m_private->resizable || !testAttribute(Qt::WA_Resized))
            sizeToFit();
        m_private->place();
    }
    QWidget::setVisible(visible);

    // A view may close its window as it appears, which Qt goes on to show all the same.
    if (visible && isClosed() && windowHandle())
        windowHandle()->hide();
}

void OLWindow::refuseToShow()
{
    // Its close may ask for it again, which would have it end once more, and so on.
    if (m_private->state == Private::State::Closing || std::exchange(m_private->refusingToShow, true))
        return;
    // It opens and closes at once, so that whoever waits for its end hears of it as usual.
    m_private->state = Private::State::Open;
    closeWithResult(DialogResult::Cancel);
    m_private->refusingToShow = false;
}

void OLWindow::makeKeyAndOrderFront()
{
    const auto controller = windowController();
    if (!m_private->comeOnScreen())
        return;
    m_private->raise();
    if (!windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        activateWindow();
}

bool OLWindow::Private::comeOnScreen()
{
    // A window manager takes raising or activating a minimised window as a request to restore it, too.
    if (window->isMinimized() && window->isVisible() && !Application::runsUserInterface())
        return false;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    return window->isOnScreen();
}

void OLWindow::Private::raise()
{
    window->raise();
    keepModalPanelsInFront();
}

void OLWindow::Private::keepModalPanelsInFront() const
{
    // The window system knows only one level above the normal one, so the modal windows are lifted back over a
    // floating window that has come forward.
    if (window->level() != WindowLevel::Floating)
        return;
    for (OLWindow* other : Application::windows()) {
        if (other->level() == WindowLevel::ModalPanel && other->isOnScreen())
            other->raise();
    }
}

bool OLWindow::showWithoutActivating()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    const bool isOnScreen = m_private->comeOnScreen();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    return isOnScreen;
}

void OLWindow::orderFront()
{
    if (showWithoutActivating())
        m_private->raise();
}

void OLWindow::orderBack()
{
    if (showWithoutActivating())
        lower();
}

void OLWindow::orderOut()
{
    for (OLWindow* child : QList(m_private->childWindows)) {
        if (child)
            child->orderOut();
    }
    hide();
}

void OLWindow::miniaturize()
{
    if (isVisible())
        setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void OLWindow::deminiaturize()
{
    if (isMinimized())
        makeKeyAndOrderFront();
}

bool OLWindow::isOnScreen() const
{
    return isVisible() && !isMinimized();
}

bool OLWindow::isKeyWindow() const
{
    return QApplication::activeWindow() == this;
}

void OLWindow::close()
{
    closeWithResult(DialogResult::Cancel);
}

void OLWindow::closeWithResult(DialogResult result)
{
    if (m_private->state != Private::State::Open)
        return;

    const auto controller = windowController();
    m_private->state = Private::State::Closing;
    m_private->sheets.cancelAll();
    Q_EMIT willClose();
    const QPointer<OLWindow> nextKeyWindow = isKeyWindow() ? sheetParent() : nullptr;
    orderOut();
    endModality();
    // A window manager does not always give the keyboard back by itself.
    if (nextKeyWindow && nextKeyWindow->isOnScreen())
        nextKeyWindow->activateWindow();
    m_private->state = Private::State::Closed;

    // It leaves the queue first, so that whoever hears of its end can begin it anew.
    const QPointer<OLWindow> parent = std::exchange(m_private->sheetParent, nullptr);
    const auto parentController = parent ? parent->windowController() : nullptr;
    const SheetQueue::Entry sheet = parent ? parent->m_private->sheets.take(this) : SheetQueue::Entry();
    Q_EMIT didClose(result);
    sheet.completion(result);

    if (parent)
        Q_EMIT parent->didEndSheet();
    if (parent && parent->m_private->state != Private::State::Closing)
        parent->m_private->sheets.showNext();
}

void OLWindow::performClose()
{
    if (!isClosable() || attachedSheet() || m_private->state != Private::State::Open)
        return;

    const auto controller = windowController();
    if (!controller)
        close();
    else if (controller->windowShouldClose())
        controller->closeForUser();
}

bool OLWindow::isClosed() const
{
    return m_private->state == Private::State::Closed;
}

void OLWindow::beginModality(OLWindow* parent)
{
    // Qt takes up a change of modality only when a window is shown.
    hide();
    if (!m_private->flagsBeforeModality)
        m_private->flagsBeforeModality = windowFlags();
    attachTo(parent, (windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinimizeButtonHint)) | Qt::Dialog);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    applyLevel();
}

void OLWindow::endModality()
{
    if (const auto flags = std::exchange(m_private->flagsBeforeModality, std::nullopt)) {
        setWindowModality(Qt::NonModal);
        attachTo(nullptr, *flags);
        applyLevel();
    }
}

void OLWindow::olBeginSheet(std::shared_ptr<OLWindowController> sheet, Callback<void(DialogResult)> completion)
{
    if (!sheet || m_private->state == Private::State::Closing) {
        completion(DialogResult::Cancel);
        return;
    }

    OLWindow* sheetWindow = sheet->window();
    if (sheetWindow->isSheet()) {
        connect(
            sheetWindow, &OLWindow::didClose, sheetWindow, [completion](DialogResult result) { completion(result); },
            Qt::SingleShotConnection);
        return;
    }

    sheetWindow->m_private->state = Private::State::Open;
    sheetWindow->m_private->sheetParent = this;
    m_private->sheets.append({std::move(sheet), sheetWindow, std::move(completion)});
}

DialogResult OLWindow::runSheet(std::shared_ptr<OLWindowController> sheet)
{
    if (!sheet || m_private->state == Private::State::Closing)
        return DialogResult::Cancel;

    const auto controller = windowController();
    return Application::runUntilClosed(sheet->window(), [&] { olBeginSheet(sheet); });
}

void OLWindow::olEndSheetWithReturnCode(DialogResult result)
{
    if (OLWindow* sheet = isSheet() ? this : attachedSheet())
        sheet->closeWithResult(result);
}

bool OLWindow::isSheet() const
{
    return sheetParent() != nullptr;
}

OLWindow* OLWindow::sheetParent() const
{
    return m_private->sheetParent;
}

OLWindow* OLWindow::attachedSheet() const
{
    return m_private->sheets.shownSheet();
}

} // namespace ol
