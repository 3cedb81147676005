/*
 * Brings work to the main thread by queueing it on the application object.
 */
#include "foundation/MainQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace ol {

void dispatchAsync(Callback<void()> work)
{
    // Without an application there is no event loop to queue on, and the work is dropped.
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [work = std::move(work)] { work(); }, Qt::QueuedConnection);
}

void runOnMainThread(Callback<void()> work)
{
    // On the main thread the work overtakes whatever is still queued.
    const auto* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        work();
    else
        dispatchAsync(std::move(work));
}

} // namespace ol
