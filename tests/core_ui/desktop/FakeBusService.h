#pragma once

#include "foundation/Strings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>

#include <functional>

namespace ol::test {

/// Makes an empty bus of our own the session bus of this process, so that no test reaches the
/// developer's desktop. It has to come before anything uses the session bus.
void usePrivateSessionBus();

/// Another program on that bus. It records every call, and answers those that it has a method for.
class FakeBusService : public QDBusVirtualObject {
public:
    FakeBusService(const QString& name, const QString& path);
    ~FakeBusService() override;

    QHash<QString, std::function<QVariantList(const QVariantList&)>> methods;
    /// The arguments of each call, by method.
    QHash<QString, QList<QVariantList>> calls;

    void emitSignal(const QString& interface, const QString& signal, const QVariantList& arguments);

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QString m_name;
    QString m_path;
    QDBusConnection m_connection;
};

} // namespace ol::test
