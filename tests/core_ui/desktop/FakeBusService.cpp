/*
 * Starts a dbus-daemon for the test process and lets a test act as another program on it.
 * usePrivateSessionBus has to run first, because the FakeBusService constructor connects to the
 * address it puts into the environment. Calls arrive in handleMessage, which records the arguments
 * under the method's name and answers through the function in methods; emitSignal covers the other
 * direction.
 */
#include "tests/core_ui/desktop/FakeBusService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace ol::test {

namespace {

/// Unlike the standard one it starts no services on demand.
constexpr auto busConfiguration = R"(<busconfig>
    <listen>unix:tmpdir=/tmp</listen>
    <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>)";

} // namespace

void usePrivateSessionBus()
{
    static std::unique_ptr<QProcess> daemon;
    if (daemon)
        return;

    QTemporaryFile configuration;
    ASSERT_TRUE(configuration.open());
    configuration.write(busConfiguration);
    // The daemon opens the file by name from its own process, so nothing may remain in our buffer.
    configuration.flush();

    daemon = std::make_unique<QProcess>();
    // Ends the daemon as the application object goes, and not in static destruction, which comes
    // later.
    qAddPostRoutine([] {
        daemon->terminate();
        daemon->waitForFinished();
        daemon.reset();
    });
    daemon->start(u"dbus-daemon"_s,
                  {u"--nofork"_s, u"--print-address"_s, u"--config-file"_s, configuration.fileName()});
    ASSERT_TRUE(daemon->waitForReadyRead());
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon->readLine().trimmed());
}

FakeBusService::FakeBusService(const QString& name, const QString& path)
    : m_name(name)
    , m_path(path)
    , m_connection(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name))
{
    EXPECT_TRUE(m_connection.registerVirtualObject(path, this));
    EXPECT_TRUE(m_connection.registerService(name));
}

FakeBusService::~FakeBusService()
{
    m_connection.unregisterService(m_name);
    m_connection.unregisterObject(m_path);
}

void FakeBusService::emitSignal(const QString& interface, const QString& signal, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(m_path, interface, signal);
    message.setArguments(arguments);
    m_connection.send(message);
}

bool FakeBusService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    calls[message.member()].append(message.arguments());
    // Without a method no reply is sent, and returning true keeps Qt from sending an error
    // instead, so the caller is left waiting until its own timeout.
    if (const auto method = methods.value(message.member()))
        connection.send(message.createReply(method(message.arguments())));
    return true;
}

} // namespace ol::test
