/*
 * Filters a window's events to move it by its background. A press of the left button alone is
 * remembered, and once the pointer has moved the platform's drag distance from there, the window
 * system takes over the move.
 */
#include "core_ui/windows/BackgroundDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace ol {

namespace {

/// A window hears only the mouse events that its children have ignored.
class BackgroundDrag final : public QObject {
public:
    explicit BackgroundDrag(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Other kinds of event leave a remembered press as it was.
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (!mouse)
            return false;
        const QPoint position = mouse->globalPosition().toPoint();
        // `buttons` leaves out a button just released, so a release ends the wait.
        if (mouse->buttons() != Qt::LeftButton) {
            m_pressedAt.reset();
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_pressedAt = position;
        } else if (m_pressedAt && (position - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressedAt.reset();
            m_window->windowHandle()->startSystemMove();
        }
        return false;
    }

    QWidget* const m_window;
    std::optional<QPoint> m_pressedAt;
};

} // namespace

void setMovableByWindowBackground(QWidget* window)
{
    new BackgroundDrag(window);
}

} // namespace ol
