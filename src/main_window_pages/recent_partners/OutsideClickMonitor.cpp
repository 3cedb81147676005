#include "main_window_pages/recent_partners/OutsideClickMonitor.h"

#include <QCoreApplication>
#include <QWindow>

namespace ol {

void OutsideClickMonitor::start(QWidget* window, Callback<void()> clicked)
{
    m_window = window;
    m_clicked = std::move(clicked);
    qApp->installEventFilter(this);
}

void OutsideClickMonitor::stop()
{
    m_window.clear();
    removeFilterIfIdle();
}

bool OutsideClickMonitor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease && m_awaitsRelease) {
        m_awaitsRelease = false;
        removeFilterIfIdle();
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;

    m_awaitsRelease = isOutside(watched);
    if (!m_awaitsRelease) {
        removeFilterIfIdle();
        return false;
    }
    m_clicked();
    return true;
}

/// A click comes by twice, for its native window and then for a widget. Caught the first time, it cannot even move
/// the focus.
bool OutsideClickMonitor::isOutside(const QObject* target) const
{
    if (!m_window)
        return false;
    if (const auto* widget = qobject_cast<const QWidget*>(target))
        return widget->window() != m_window;
    return target != m_window->windowHandle();
}

void OutsideClickMonitor::removeFilterIfIdle()
{
    if (!m_window && !m_awaitsRelease)
        qApp->removeEventFilter(this);
}

} // namespace ol
