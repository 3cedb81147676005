#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class QObject;

namespace ol {

/// The values that a call gave back; none if there is no bus, no such service, or no answer in time.
using BusReply = std::optional<QVariantList>;

/// An object on the session bus. Unlike QDBusInterface it never waits for the other side.
struct BusService {
    QString name;
    QString path;
    QString interface;

    /// `onReply` runs on a later turn of the event loop, unless `context` has gone.
    void call(const QString& method, const QVariantList& arguments, QObject* context,
              std::function<void(const BusReply&)> onReply = {}) const;
    void subscribe(const QString& signal, QObject* receiver, const char* slot) const;
};

} // namespace ol
