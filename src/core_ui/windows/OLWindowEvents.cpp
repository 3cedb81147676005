/*
 * Turns Qt's events into the window's signals and answers its keys. `event` updates the window's
 * own state first, then emits the signal, and in the end passes the event on to `QWidget`. A close
 * request goes through `performClose`, as does Escape in a dialog without a controller. Return
 * looks for a button through `pressDefaultButton`.
 */
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Keys.h"
#include "core_ui/windows/OLWindowPrivate.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace ol {

bool OLWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // Qt sends this when something in the layout needs another size, so a window of fixed size
        // follows its content from here.
        if (!m_private->resizable && isVisible())
            m_private->fit();
        break;
    case QEvent::ActivationChange:
        // Stores the new state and stops if it equals the old one, so a repeated event emits
        // nothing.
        if (std::exchange(m_private->key, isKeyWindow()) == isKeyWindow())
            break;
        if (m_private->key) {
            // Whatever gave it the keyboard may have raised it, as a window manager does a window that someone clicks.
            m_private->keepModalPanelsInFront();
            Q_EMIT didBecomeKey();
        } else {
            Q_EMIT didResignKey();
        }
        break;
    case QEvent::WindowStateChange:
        stateDidChange(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        break;
    case QEvent::Move:
        // A move from (100, 80) to (130, 80) shifts the child windows by (30, 0).
        if (const auto* move = static_cast<QMoveEvent*>(event); isVisible())
            m_private->moveChildWindows(move->pos() - move->oldPos());
        Q_EMIT didMove();
        break;
    case QEvent::Resize:
        m_private->sheets.parentDidResize();
        if (OLWindow* sheet = attachedSheet())
            sheet->m_private->place();
        // Spontaneous events come from the window system, not from the program.
        if (event->spontaneous() && m_private->resizable)
            m_private->liveResizeTimer.start();
        Q_EMIT didResize();
        break;
    case QEvent::ScreenChangeInternal:
        Q_EMIT didChangeScreen();
        break;
    case QEvent::PaletteChange:
        Q_EMIT didChangeEffectiveAppearance();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void OLWindow::stateDidChange(Qt::WindowStates oldState)
{
    // If a maximised window becomes maximised and minimised, `entered` holds just the minimised
    // flag and `left` is empty, so only `didMiniaturize` is emitted.
    const Qt::WindowStates entered = windowState() & ~oldState;
    const Qt::WindowStates left = oldState & ~windowState();

    if (entered.testFlag(Qt::WindowMinimized))
        Q_EMIT didMiniaturize();
    if (left.testFlag(Qt::WindowMinimized))
        Q_EMIT didDeminiaturize();
    if (entered.testFlag(Qt::WindowFullScreen))
        Q_EMIT willEnterFullScreen();
    if (left.testFlag(Qt::WindowFullScreen))
        Q_EMIT willExitFullScreen();
}

void OLWindow::closeEvent(QCloseEvent* event)
{
    performClose();
    // An event that is not accepted leaves the window open.
    event->setAccepted(isClosed());
}

void OLWindow::keyPressEvent(QKeyEvent* event)
{
    const auto controller = windowController();
    const bool isPlainReturn = isReturn(*event) && !(event->modifiers() & ~Qt::KeypadModifier);
    const bool isEscape = event->matches(QKeySequence::Cancel);

    // A key that is held down must not answer the next dialog as well.
    if ((isPlainReturn || isEscape) && event->isAutoRepeat())
        return;

    // A controller takes Escape over, even in a dialog. Return without a button to press goes on
    // to `QWidget`.
    if (isEscape && controller)
        controller->cancelOperation();
    else if (isEscape && isDialog())
        performClose();
    else if (!isPlainReturn || !pressDefaultButton())
        QWidget::keyPressEvent(event);
}

bool OLWindow::pressDefaultButton()
{
    // Someone who has tabbed to a button means that one.
    QPushButton* button =
        testAttribute(Qt::WA_KeyboardFocusChange) ? qobject_cast<QPushButton*>(focusWidget()) : nullptr;
    if (!button)
        button = defaultButton();
    if (!button)
        return false;

    button->click();
    return true;
}

void OLWindow::setDefaultButton(QPushButton* button)
{
    // The former button must lose its mark, or the search in `defaultButton` could still find it.
    if (m_private->defaultButton)
        m_private->defaultButton->setDefault(false);
    m_private->defaultButton = button;
    if (button)
        button->setDefault(true);
}

QPushButton* OLWindow::defaultButton() const
{
    // `findChildren` also descends into windows parented to this one, whose buttons must not
    // count. `isVisibleTo` works before this window is shown.
    const auto isUsable = [this](const QPushButton* button) {
        return button && button->isDefault() && button->window() == this && button->isVisibleTo(this);
    };
    if (isUsable(m_private->defaultButton))
        return m_private->defaultButton;

    const auto buttons = findChildren<QPushButton*>();
    const auto found = std::ranges::find_if(buttons, isUsable);
    return found != buttons.end() ? *found : nullptr;
}

void OLWindow::makeFirstResponder(QWidget* widget)
{
    if (widget)
        widget->setFocus();
    else if (focusWidget())
        focusWidget()->clearFocus();
}

} // namespace ol
