#include "benchmarks/support/Comparison.h"
#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace ol::bench {
namespace {

/// A child process that is ended with this object.
class Child {
public:
    Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }

    ~Child()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    Q_DISABLE_COPY_MOVE(Child)

    /// Empty if the process ends, or stays silent for half a minute.
    QString firstLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead()) {}
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QByteArray procFile(const QString& name) const
    {
        QFile file(u"/proc/%1/%2"_s.arg(m_process.processId()).arg(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    double residentMiB() const
    {
        const QString afterLabel = QString::fromUtf8(procFile(u"status"_s)).section(u"VmRSS:"_s, 1);
        return afterLabel.section(u"kB"_s, 0, 0).toDouble() / 1024;
    }

private:
    QProcess m_process;
};

QProcessEnvironment environmentOfDisplay(Child& server)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, u':' + server.firstLine());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    return environment;
}

enum class Measure { Time, Memory };

void start(benchmark::State& state, const QString& program, Measure measure)
{
    // Without -noreset the server would start afresh after each program, and the next would wait for that.
    Child server(u"Xvfb"_s, u"-displayfd 1 -screen 0 1366x768x24 -noreset"_s.split(u' '),
                 QProcessEnvironment::systemEnvironment());
    const QProcessEnvironment environment = environmentOfDisplay(server);

    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Child child(QCoreApplication::applicationDirPath() + u'/' + program, {}, environment);
        if (child.firstLine().isEmpty()) {
            state.SkipWithError("The program did not paint.");
            return;
        }
        if (measure == Measure::Memory) {
            // What the program does just after its first paint counts too.
            QThread::msleep(500);
            state.counters["MiB"] = child.residentMiB();
            if (child.procFile(u"maps"_s).contains("WebEngine")) {
                state.SkipWithError("The web engine was loaded.");
                return;
            }
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

template <Measure measure>
void prime(benchmark::State& state)
{
    start(state, u"startup-prime"_s, measure);
}

template <Measure measure>
void bare(benchmark::State& state)
{
    start(state, u"startup-bare"_s, measure);
}

const Comparison firstPaint("startup/prime", prime<Measure::Time>, bare<Measure::Time>, Comparison::Clock::Manual);
const Comparison memory("startup/memory", prime<Measure::Memory>, bare<Measure::Memory>, Comparison::Clock::Manual);

} // namespace
} // namespace ol::bench
