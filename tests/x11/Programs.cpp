/*
 * Starts programs and works them from outside, through their windows, their output and their exit
 * codes. The xdotool helpers all go through `outputOf`, which blocks until the tool has ended, and
 * `Program` uses them to find its windows and send keys. Programs that do not start or finish and
 * windows that never take the keyboard end in an exception, whereas `eventually` and `exitCode`
 * answer through what they return.
 */
#include "tests/x11/Programs.h"

#include "foundation/Strings.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace ol::test {
namespace {

constexpr int patienceMilliseconds = 90'000;

[[noreturn]] void giveUp(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

// The condition is tried at least once, and the time limit is checked only between tries, so a
// slow condition can overrun it.
bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(patienceMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patienceMilliseconds))
        giveUp(u"%1 %2: %3"_s.arg(program, arguments.join(u' '), process.errorString()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList& arguments)
{
    return outputOf(u"xdotool"_s, arguments);
}

bool tryToActivate(const QString& window)
{
    xdotool({u"windowactivate"_s, window});
    // The window manager may refuse or take its time, so the focus is read back. False can mean
    // "not yet", and callers try again.
    return xdotool({u"getwindowfocus"_s}) == window;
}

void typeKeys(QString text)
{
    // The two dashes end the options, so that text may begin with a dash.
    xdotool({u"type"_s, u"--"_s, text.replace(u'\n', u'\r')});
}

Program::Program(const QString& path, const QStringList& arguments, const QMap<QString, QString>& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Without this variable a toolkit turns to the X server, where xdotool can reach its windows.
    variables.remove(u"WAYLAND_DISPLAY"_s);
    variables.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    variables.insert(u"XDG_RUNTIME_DIR"_s, m_runtimeFolder.path());
    variables.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    // These come last, so a caller can override the settings above.
    for (const auto& [name, value] : environment.asKeyValueRange())
        variables.insert(name, value);

    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(path, arguments);
    if (!m_process.waitForStarted(patienceMilliseconds))
        giveUp(u"%1: %2"_s.arg(path, m_process.errorString()));
}

Program::~Program()
{
    m_process.kill();
    m_process.waitForFinished(patienceMilliseconds);
}

QString Program::output()
{
    // A brief wait lets output that is due come in. The bytes are kept and decoded afresh each
    // time, so a character split between two reads still comes out whole.
    m_process.waitForReadyRead(1);
    m_output += m_process.readAll();
    return QString::fromUtf8(m_output);
}

int Program::exitCode()
{
    m_process.waitForFinished(patienceMilliseconds);
    // A program that crashed or is still running after the wait counts as -1.
    const bool hasEnded = m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return hasEnded ? m_process.exitCode() : -1;
}

QStringList Program::windows(const QString& title) const
{
    // xdotool takes the name as a regular expression, so the anchors demand the whole title, and
    // `--all` demands that process and title both match.
    const QString found = xdotool({u"search"_s, u"--all"_s, u"--onlyvisible"_s, u"--pid"_s,
                                   QString::number(m_process.processId()), u"--name"_s, u'^' + title + u'$'});
    return found.split(u'\n', Qt::SkipEmptyParts);
}

void Program::activate(const QString& title)
{
    if (!eventually([&] { return std::ranges::any_of(windows(title), tryToActivate); }))
        giveUp(u"No window \"%1\" took the keyboard. Output: %2"_s.arg(title, output()));
}

int Program::quitFrom(const QString& title)
{
    // From outside there is no telling whether another window is about to take the keyboard.
    eventually([&] {
        for (const QString& window : windows(title)) {
            if (tryToActivate(window))
                xdotool({u"key"_s, u"ctrl+q"_s});
        }
        // `waitForFinished` also returns false for a process that has ended already, hence the
        // look at its state.
        return m_process.waitForFinished(100) || m_process.state() == QProcess::NotRunning;
    });
    return exitCode();
}

} // namespace ol::test
