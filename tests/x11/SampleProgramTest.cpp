/*
 * Runs the sample executable as a separate process on the test's display and judges it by exit
 * code, printed text and window titles. Keys go in through xdotool to whichever window has the
 * keyboard, so a window is activated before anything is typed. A Program gets a session bus only
 * if the environment passed to it names one, so the notification tests build a PrivateBus first
 * and hand its environment on.
 */
#include "foundation/Strings.h"
#include "tests/support/Printers.h"
#include "tests/x11/Programs.h"

#include <QCoreApplication>
#include <QFile>

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using Environment = QMap<QString, QString>;

QString samplePath()
{
    // The sample is looked for next to the test binary, so both have to be built into the same
    // folder.
    return QCoreApplication::applicationDirPath() + u"/orvalink-sample"_s;
}

void expectQuits(Program& sample, const QString& windowTitle)
{
    EXPECT_EQ(sample.quitFrom(windowTitle), 0) << qPrintable(sample.output());
}

/// Sets a password in the assistant, which the sample confirms with a notification.
void completeFirstRun(Program& sample)
{
    sample.activate(u"Orvalink"_s);
    // Return leaves the first page, Tab goes between the two password fields, and the last two
    // Returns finish. The keys are sent blindly, so a change in the assistant's pages or tab order
    // has to be followed here.
    typeKeys(u"\nsecret-enough\tsecret-enough\n\n"_s);
}

/// A session bus that starts no services on demand.
class PrivateBus {
public:
    PrivateBus()
    {
        QFile configuration(m_folder.filePath(u"bus.conf"_s));
        EXPECT_TRUE(configuration.open(QIODevice::WriteOnly));
        configuration.write(uR"(<busconfig><listen>%1</listen><policy context="default">
            <allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
            </policy></busconfig>)"_s.arg(m_address)
                                .toUtf8());
        // Closing flushes the text to disk, which must happen before the daemon starts and reads
        // it.
        configuration.close();
        m_daemon.emplace(u"dbus-daemon"_s, QStringList{u"--nofork"_s, u"--config-file"_s, configuration.fileName()});
        // Waits until the bus answers and lists its own name, so programs started afterwards find
        // it listening.
        EXPECT_TRUE(comesToHave(u"org.freedesktop.DBus"_s));
    }

    Environment environment() const { return {{u"DBUS_SESSION_BUS_ADDRESS"_s, m_address}}; }

    bool comesToHave(const QString& service) const
    {
        const QStringList listNames{u"--bus="_s + m_address, u"--print-reply"_s, u"--dest=org.freedesktop.DBus"_s,
                                    u"/"_s, u"org.freedesktop.DBus.ListNames"_s};
        return eventually([&] { return outputOf(u"dbus-send"_s, listNames).contains(service); });
    }

private:
    // The order of these members matters: the address is built from the folder, and the daemon,
    // declared last, ends before the folder is removed.
    const QTemporaryDir m_folder;
    const QString m_address = u"unix:path="_s + m_folder.filePath(u"bus"_s);
    std::optional<Program> m_daemon;
};

TEST(SampleProgram, AnswersItsCommandLineWithoutADisplay)
{
    // Information exits with 0, unusable arguments with 2, and a missing display with 1. The line
    // breaks around the scene name make it match a whole line.
    const std::tuple<QStringList, int, QString> cases[]{
        {{u"--help"_s}, 0, u"Usage: orvalink-sample"_s},
        {{u"--list-scenes"_s}, 0, u"\ndialogs/sign_in/two_factor\n"_s},
        {{u"--frobnicate"_s}, 2, u"See --help."_s},
        {{u"--edition"_s, u"deluxe"_s}, 2, u"Unknown edition 'deluxe'."_s},
        {{u"--scene"_s, u"nowhere"_s}, 2, u"Unknown scene 'nowhere'."_s},
        {{}, 1, u"Cannot open a display."_s},
    };
    for (const auto& [arguments, exitCode, text] : cases) {
        Program sample(samplePath(), arguments, {{u"DISPLAY"_s, {}}});
        // Waiting for the exit code first means that the output is complete when it is searched
        // below.
        EXPECT_EQ(sample.exitCode(), exitCode) << qPrintable(sample.output());
        EXPECT_THAT(sample.output().toStdString(), testing::HasSubstr(text.toStdString()));
    }
}

TEST(SampleProgram, IsNotLinkedAgainstTheWebEngine)
{
    const QString libraries = outputOf(u"ldd"_s, {samplePath()});
    // Shows that ldd really listed the libraries; otherwise empty output would satisfy the next
    // check.
    EXPECT_TRUE(libraries.contains(u"Qt6Widgets"));
    EXPECT_FALSE(libraries.contains(u"WebEngine"));
}

TEST(SampleProgram, EachEditionStartsAndQuitsWithSuccess)
{
    for (const QString& edition : {u"Prime"_s, u"Keeper"_s, u"Helpora"_s, u"Promptaid"_s, u"Meetgate"_s}) {
        SCOPED_TRACE(qPrintable(edition));
        Program sample(samplePath(), {u"--edition"_s, edition.toLower()});
        // The window bears the edition's name, except for Prime: "Keeper" is started as "keeper"
        // and titled "Keeper", but "prime" is titled "Orvalink".
        expectQuits(sample, edition == u"Prime" ? u"Orvalink"_s : edition);
    }
}

TEST(SampleProgram, PrimeQuitsWithSuccessInTheMidstOfASession)
{
    Program sample(samplePath(), {});
    sample.activate(u"Orvalink"_s);
    xdotool({u"key"_s, u"F8"_s});
    sample.activate(u"Outside events"_s);
    // Its first button lets a partner in.
    xdotool({u"key"_s, u"space"_s});
    // A second window of the same title is the sign that the session has begun; quitting earlier
    // would not test the case.
    ASSERT_TRUE(eventually([&] { return sample.windows(u"Orvalink"_s).size() == 2; })) << qPrintable(sample.output());
    expectQuits(sample, u"Orvalink"_s);
}

TEST(SampleProgram, ANotificationReachesTheNotificationServer)
{
    const PrivateBus bus;
    Program server(u"dunst"_s, {u"-print"_s, u"-config"_s, u"/dev/null"_s}, bus.environment());
    // The server must own its name before the sample starts, or the sample may find no server to
    // notify.
    ASSERT_TRUE(bus.comesToHave(u"org.freedesktop.Notifications"_s)) << qPrintable(server.output());

    Program sample(samplePath(), {u"--first-run"_s}, bus.environment());
    completeFirstRun(sample);
    EXPECT_TRUE(eventually([&] { return server.output().contains(u"Unattended access is on"); }));
    expectQuits(sample, u"Orvalink"_s);
}

TEST(SampleProgram, ShowsANotificationItselfWithNoServerOrNoBus)
{
    const PrivateBus bus;
    // The first round has a bus on which nobody owns the notification name, the second has no bus
    // at all.
    for (const Environment& environment : {bus.environment(), Environment()}) {
        Program sample(samplePath(), {u"--first-run"_s}, environment);
        completeFirstRun(sample);
        EXPECT_TRUE(eventually([&] { return !sample.windows(u"Unattended access is on"_s).isEmpty(); }));
        expectQuits(sample, u"Orvalink"_s);
    }
}

} // namespace
} // namespace ol::test
