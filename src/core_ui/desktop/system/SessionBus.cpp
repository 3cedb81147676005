/*
 * Sends calls over the session bus without blocking, and connects the bus's signals to slots. A
 * missing bus, an error and a timeout all reach the callback as the same empty reply, so callers
 * have one failure to handle.
 */
#include "core_ui/desktop/system/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

namespace ol {

namespace {

/// Long enough for the bus to start a service on demand.
constexpr int replyTimeoutMilliseconds = 5000;

} // namespace

void BusService::call(const QString& method, const QVariantList& arguments, QObject* context,
                      std::function<void(const BusReply&)> onReply) const
{
    if (!onReply)
        onReply = [](const BusReply&) {};

    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Queued, so that without a bus the callback also runs after `call` has returned.
        QTimer::singleShot(0, context, [onReply] { onReply(std::nullopt); });
        return;
    }

    QDBusMessage message = QDBusMessage::createMethodCall(name, path, interface, method);
    message.setArguments(arguments);
    // Owned by `context`, so an answer still under way is dropped with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, replyTimeoutMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, onReply] {
        // Deleted late, as its own signal is running and its reply is read below.
        watcher->deleteLater();
        onReply(watcher->isError() ? BusReply() : watcher->reply().arguments());
    });
}

void BusService::subscribe(const QString& signal, QObject* receiver, const char* slot) const
{
    QDBusConnection::sessionBus().connect(name, path, interface, signal, receiver, slot);
}

} // namespace ol
