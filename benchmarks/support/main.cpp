#include "sample_host/support/ScenePlayer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

/// Google Benchmark's table on standard error, then a row `NAME OURS BARE RATIO` a case on standard output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_None)
    {
        SetOutputStream(&GetErrorStream());
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_hasFailed |= run.error_occurred;
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string& name = run.run_name.function_name;
            Row& row = m_rows[name.substr(0, name.rfind('/'))];
            const auto memory = run.counters.find("MiB");
            row.unit = memory == run.counters.end() ? "ms" : "MiB";
            double& best = name.ends_with("/ours") ? row.ours : row.bare;
            best = std::min(best, memory == run.counters.end() ? run.GetAdjustedRealTime() : memory->second.value);
        }
    }

    void Finalize() override
    {
        for (const auto& [name, row] : m_rows)
            std::printf("%-22s %10.4f%-3s %10.4f%-3s %6.2f\n", name.c_str(), row.ours, row.unit, row.bare, row.unit,
                        row.ours / row.bare);
    }

    bool hasFailed() const { return m_hasFailed; }

private:
    // Of several repetitions the best counts, since other work on the machine only ever adds time.
    struct Row {
        double ours = std::numeric_limits<double>::infinity();
        double bare = std::numeric_limits<double>::infinity();
        const char* unit = "ms";
    };

    std::map<std::string, Row> m_rows;
    bool m_hasFailed = false;
};

void printUnlessOffscreenWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!ol::sample::isOffscreenWarning(message))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ol::sample::useOffscreenPlatform();
    qInstallMessageHandler(printUnlessOffscreenWarning);
    const QApplication application(argc, argv);
    ol::sample::applySampleLook();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
