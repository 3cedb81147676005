#include "sample_host/support/EventLoop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

namespace ol::sample {

void settle()
{
    // One turn runs only what was queued before it began, and answers often queue further answers.
    constexpr int turns = 16;
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (popup == QApplication::activePopupWidget())
            popup->hide();
    }
}

} // namespace ol::sample
